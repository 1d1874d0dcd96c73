// Every text the game shows, in each language it speaks: one table per language, looked up by
// one key. German is the game's own language and the start value everywhere; a new language is
// one more table beside the others.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mx {

enum class Language : uint8_t { kGerman, kEnglish };
constexpr int kLanguages = 2;

// "de" and "en", as the command line, the settings and the page name them.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);

// The single lines, in the order every table lists them. A '#' in a text stands for a number.
enum TextKey : int {
  // Button labels, in button slot order.
  kLabelExit,
  kLabelEnde,
  kLabelSpiel,
  kLabelHilfe,
  kLabelInfo,
  kLabelSound,
  kLabelLicht,
  kLabelStart,
  kLabelNeu,
  kLabelEnter,
  kLabelJa,
  kLabelNein,
  // The side panel.
  kMenuTitle,
  kWinnersTitle,
  kExitQuestion1,
  kExitQuestion2,
  kExitQuestion3,
  kTitleName,
  kTitleYear,
  kTitleTeam,
  // The game screen's panel and messages.
  kStatsTitle,
  kStatFields,
  kStatStones,
  kStatPlaced,
  kStatExploded,
  kStatKills,
  kPointsTitle,
  kSecuredPlace,
  kSecured,
  kGameOver,
  kGameEnded,
  kGameRunning,
  kGameReady,
  kPressStart,
  kStorageTitle,
  kStoreFullMessage,
  kRefillBonus,
  // The highscore entry.
  kEntryTitle,
  kEntryFirstPlace,
  kEntryPoints,
  kEntryCongratulation,
  kEntryYourPlace,
  kEntryClickLetters,
  kEntryNeu,
  kEntryEnter,
  kEntryNameLine,
  kEntryName,
  // The help screen's title.
  kHelpTitle,
  // The window's notes over the shown picture, outside the game.
  kNotePause,
  kNotePauseHint,
  kNoteReplayPauseHint,  // a replay paused by Space goes on with Space
  kNoteShotSaved,
  kTextKeys
};

constexpr int kHelpLines = 48;
constexpr int kInfoLines = 19;

std::string_view Text(Language language, TextKey key);
// The text with its '#' replaced by `number` in decimal.
std::string TextWith(Language language, TextKey key, int64_t number);
// Line 0 .. 47 of the help screen, 0 .. 18 of the info screen (the web page's own when
// `on_page`).
std::string_view HelpLine(Language language, int line);
std::string_view InfoLine(Language language, int line, bool on_page = false);

}  // namespace mx

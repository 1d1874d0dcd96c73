#include "screens/help_info.h"

#include <iterator>

#include "core/floor.h"
#include "core/text_layer.h"

namespace mx {

namespace {

struct TextLine {
  int kind;
  const char* text;
};

struct PlacedLine {
  int y, kind;
  const char* text;
};

constexpr int kLeft = 90;
constexpr int kHelpTop = 60;
constexpr int kHelpLineStep = 10;

// One line every 10 pixels from y 60; the headings stand out in the plain small font.
constexpr TextLine kHelpLines[] = {
    {kSmallWhite, "DIE KN\xD6PFE:"},
    {kSmallGreen, "DER START-KNOPF: -STARTET DAS GEW\xC4HLTE SPIEL"},
    {kSmallGreen, "DER NEU  -KNOPF: -NUR BEI EINTRAG IN DIE SIEGERTABELLE N\xD6TIG"},
    {kSmallGreen, "                 -DORT L\xD6SCHT ER DIE EINGABE"},
    {kSmallGreen, "DER ENTER-KNOPF: -NUR BEI EINTRAG IN DIE SIEGERTABELLE N\xD6TIG"},
    {kSmallGreen, "                 -DORT BEST\xC4TIGT ER DIE EINGABE"},
    {kSmallGreen, "DER ENDE -KNOPF: -BEENDET DAS AKTUELLE SPIEL MIT <GAME OVER> "},
    {kSmallGreen, "DER EXIT -KNOPF: -DAS GANZE SPIEL WIRD VERLASSEN"},
    {kSmallGreen, "DER SPIEL-KNOPF: -ZEIGT DAS AKTUELLE SPIEL AN"},
    {kSmallGreen, "DER HILFE-KNOPF: -ZEIGT DIESE HILFE AN"},
    {kSmallGreen, "                  (GRATULIERE, DEN HABEN SIE BEREITS GEFUNDEN)"},
    {kSmallGreen, "DER INFO -KNOPF: -ZEIGT INFORMATIONEN AN"},
    {kSmallGreen, "DER SOUND-KNOPF: -R. MAUSTASTE: LEISER,  L. MAUSTASTE: LAUTER"},
    {kSmallGreen, "DER HELL.-KNOPF: -R. MAUSTASTE: DUNKLER, L. MAUSTASTE: HELLER"},
    {kSmallWhite, "DAS SPIELARTEN-MEN\xDC:"},
    {kSmallGreen, "...BEFINDET SICH RECHTS OBEN. WENN KEIN SPIEL L\xC4UFT, KLICKEN"},
    {kSmallGreen, "SIE AUF EINE SPIELART, UM SIE ANZEIGEN ZU LASSEN."},
    {kSmallGreen, "KLICKEN SIE NUN AUF <START>, UM DIESE SPIELART ZU SPIELEN."},
    {kSmallWhite, "DIE SIEGER-TAFEL:"},
    {kSmallGreen, "...BEFINDET SICH RECHTS UNTEN. SIE ZEIGT DIE ZUR GEW\xC4HLTEN SPIEL- "},
    {kSmallGreen, "ART GEH\xD6RENDEN SIEGER AN."},
    {kSmallGreen, "SCHON BALD WERDEN SIE DORT AUCH DRIN STEHEN."},
    {kSmallWhite, "DAS SPIEL:"},
    {kSmallGreen, "ENTNEHMEN SIE MIT DER MAUS STEINE AUS DEM STEINLAGER."},
    {kSmallGreen, "PLATZIEREN SIE DIESE STEINE DANN MIT MIT DER MAUS AUF DEN OBEREN,"},
    {kSmallGreen, "HELL DARGESTELLTEN, HEXAGONALEN FELDERN DES SPIELFELDES. KLICKEN"},
    {kSmallGreen, "SIE MIT DER LINKEN MAUSTASTE, UM DIE STEINE LOSZULASSEN. SIE"},
    {kSmallGreen, "WERDEN NACH UNTEN RUTSCHEN BIS SIE ZUM LIEGEN KOMMEN."},
    {kSmallGreen, "DIE STEINE HABEN UNTERSCHIEDLICHE FARBEN. "},
    {kSmallGreen, "WENN SICH 3 ODER MEHR STEINE GLEICHER FARBE BER\xDCHREN EXPLODIEREN"},
    {kSmallGreen, "SIE. F\xDCR JEDEN SO ABGER\xC4UMTEN STEIN GIBT ES PUNKTE. JE MEHR"},
    {kSmallGreen, "STEINE AUF EINMAL EXPLODIEREN, UM SO MEHR PUNKTE GIBT ES."},
    {kSmallGreen, "AUCH DIE FELDER DES SPIELFELDES HABEN UNTERSCHIELDICHE FARBEN."},
    {kSmallGreen, "WENN EIN STEIN EXPLODIERT, DER DIE GLEICHE FARBE HAT, WIE DAS"},
    {kSmallGreen, "FELD AUF DEM ER LIEGT, DANN GIBT ES DOPPELT SOVOELE PUNKTE DAF\xDCR."},
    {kSmallGreen, "DAS STEINELAGER:"},
    {kSmallGreen, "UNTER DEN EINZELNEN REIHEN DES STEINELAGERS STEHEN ZAHLEN."},
    {kSmallGreen, "JEWEILS EINE DIESER ZAHLEN WIRD SEHR SCHNELL KLEINER. WENN SIE"},
    {kSmallGreen, "GLEICH 0 IST, DANN WIRD DIE JEWEILIGE REIHE DES LAGERS MIT 3"},
    {kSmallGreen, "STEINEN GEF\xDCLLT UND DER COUNTDOWN EINER ANDEREN REIHE BEGINNT. "},
    {kSmallGreen, "DER ANFANGSWERT DES COUNTDOWNS SINKT EBENFALLS, NUR LANGSAMER."},
    {kSmallGreen, "DAS SIEHT MAN DARAN, DAS DIE ZAHLEN UNTER DEN ANDEREN REIHEN"},
    {kSmallGreen, "LANGSAM KLEINER WERDEN. DAS HAT DEN EFFEKT, DAS IMMER WENIGER"},
    {kSmallGreen, "ZEIT VERGEHT, BIS EINE NEUE REIHE MIT STEINEN GEF\xDCLLT WIRD."},
    {kSmallGreen, "IRGENDWANN WERDEN SIE NICHT MEHR HINTERHERKOMMEN, DAS LAGER ZU"},
    {kSmallGreen, "LEEREN. WENN DAS LAGER VOLL IST, DANN IST DAS SPIEL ZU ENDE."},
    {kSmallGreen, "VON ZEIT ZU ZEIT GIBT ES EINEN SOG. AUFF\xDCLLBONUS, DER DIE BE-"},
    {kSmallGreen, "LOHNUNG DAF\xDCR IST, DAS DIE REIHEN IMMER SCHNELLER VOLL SIND."},
};

static_assert(std::size(kHelpLines) == 48);

constexpr PlacedLine kInfoLines[] = {
    {60, kMediumGreen, "MIRALUX3 VERSION 1.0"},
    {100, kMediumGreen, "2026 - DAS MIRALUX3-TEAM"},
    {160, kMediumGreen, "AUCH VOM MIRALUX3-TEAM, IM"},
    {180, kMediumGreen, "SELBEN PROJEKT ZU FINDEN:"},
    {200, kMediumOrange, "MIRALUX3 --HEADLESS"},
    {220, kMediumGreen, "DAS SPIEL OHNE FENSTER, F\xDCR"},
    {240, kMediumGreen, "TESTS UND WIEDERHOLUNGEN."},
    {260, kMediumOrange, "DER BILDER-GENERATOR"},
    {280, kMediumGreen, "ZEICHNET ALLE BILDER UND"},
    {300, kMediumGreen, "SCHRIFTEN DES SPIELS."},
    {320, kMediumOrange, "DIE KLANG-SYNTHESE"},
    {340, kMediumGreen, "ERZEUGT DIE SECHS KL\xC4NGE"},
    {360, kMediumGreen, "BEIM START DES SPIELS."},
    {380, kMediumOrange, "MIRALUX3 --RECORD"},
    {400, kMediumGreen, "SCHREIBT EIN SPIEL MIT."},
    {440, kMediumGreen, "ALLES BEI:"},
    {460, kMediumOrange, "           README DES PROJEKTS"},
    {480, kMediumGreen, "KONTAKT:"},
    {500, kMediumOrange, "           ISSUES DES PROJEKTS"},
};

static_assert(std::size(kInfoLines) == 19);

void CornerLights(World& g, FrameOut& out, double factor) {
  AddLight(g, out, 40, 40, factor);
  AddLight(g, out, 660, 40, factor);
  AddLight(g, out, 40, 560, factor);
  AddLight(g, out, 660, 560, factor);
}

}  // namespace

void HelpScreen(World& g, FrameOut& out) {
  CornerLights(g, out, 1.3);
  PutText(out, 480, 60, kMediumGreen, 0, "HILFE");
  int y = kHelpTop;
  for (const TextLine& line : kHelpLines) {
    PutText(out, kLeft, y, line.kind, 0, line.text);
    y += kHelpLineStep;
  }
}

void InfoScreen(World& g, FrameOut& out) {
  CornerLights(g, out, 1.5);
  for (const PlacedLine& line : kInfoLines) PutText(out, kLeft, line.y, line.kind, 0, line.text);
}

}  // namespace mx

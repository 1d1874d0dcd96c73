#include "screens/help_info.h"

#include <iterator>

#include "display/floor.h"
#include "display/text_layer.h"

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
    {7, "DIE KN\xD6PFE:"},
    {1, "DER START-KNOPF: -STARTET DAS GEW\xC4HLTE SPIEL"},
    {1, "DER NEU  -KNOPF: -NUR BEI EINTRAG IN DIE SIEGERTABELLE N\xD6TIG"},
    {1, "                 -DORT L\xD6SCHT ER DIE EINGABE"},
    {1, "DER ENTER-KNOPF: -NUR BEI EINTRAG IN DIE SIEGERTABELLE N\xD6TIG"},
    {1, "                 -DORT BEST\xC4TIGT ER DIE EINGABE"},
    {1, "DER ENDE -KNOPF: -BEENDET DAS AKTUELLE SPIEL MIT <GAME OVER> "},
    {1, "DER EXIT -KNOPF: -DAS GANZE SPIEL WIRD VERLASSEN"},
    {1, "DER SPIEL-KNOPF: -ZEIGT DAS AKTUELLE SPIEL AN"},
    {1, "DER HILFE-KNOPF: -ZEIGT DIESE HILFE AN"},
    {1, "                  (GRATULIERE, DEN HABEN SIE BEREITS GEFUNDEN)"},
    {1, "DER INFO -KNOPF: -ZEIGT INFORMATIONEN AN"},
    {1, "DER SOUND-KNOPF: -R. MAUSTASTE: LAUTER,  L. MAUSTASTE: LEISER"},
    {1, "DER HELL.-KNOPF: -R. MAUSTASTE: DUNKLER, L. MAUSTASTE: HELLER"},
    {7, "DAS SPIELARTEN-MEN\xDC:"},
    {1, "...BEFINDET SICH RECHTS OBEN. WENN KEIN SPIEL L\xC4UFT, KLICKEN"},
    {1, "SIE AUF EINE SPIELART, UM SIE ANZEIGEN ZU LASSEN."},
    {1, "KLICKEN SIE NUN AUF <START>, UM DIESE SPIELART ZU SPIELEN."},
    {7, "DIE SIEGER-TAFEL:"},
    {1, "...BEFINDET SICH RECHTS UNTEN. SIE ZEIGT DIE ZUR GEW\xC4HLTEN SPIEL- "},
    {1, "ART GEH\xD6RENDEN SIEGER AN."},
    {1, "SCHON BALD WERDEN SIE DORT AUCH DRIN STEHEN."},
    {7, "DAS SPIEL:"},
    {1, "ENTNEHMEN SIE MIT DER MAUS STEINE AUS DEM STEINLAGER."},
    {1, "PLATZIEREN SIE DIESE STEINE DANN MIT MIT DER MAUS AUF DEN OBEREN,"},
    {1, "HELL DARGESTELLTEN, HEXAGONALEN FELDERN DES SPIELFELDES. KLICKEN"},
    {1, "SIE MIT DER LINKEN MAUSTASTE, UM DIE STEINE LOSZULASSEN. SIE"},
    {1, "WERDEN NACH UNTEN RUTSCHEN BIS SIE ZUM LIEGEN KOMMEN."},
    {1, "DIE STEINE HABEN UNTERSCHIEDLICHE FARBEN. "},
    {1, "WENN SICH 3 ODER MEHR STEINE GLEICHER FARBE BER\xDCHREN EXPLODIEREN"},
    {1, "SIE. F\xDCR JEDEN SO ABGER\xC4UMTEN STEIN GIBT ES PUNKTE. JE MEHR"},
    {1, "STEINE AUF EINMAL EXPLODIEREN, UM SO MEHR PUNKTE GIBT ES."},
    {1, "AUCH DIE FELDER DES SPIELFELDES HABEN UNTERSCHIELDICHE FARBEN."},
    {1, "WENN EIN STEIN EXPLODIERT, DER DIE GLEICHE FARBE HAT, WIE DAS"},
    {1, "FELD AUF DEM ER LIEGT, DANN GIBT ES DOPPELT SOVOELE PUNKTE DAF\xDCR."},
    {1, "DAS STEINELAGER:"},
    {1, "UNTER DEN EINZELNEN REIHEN DES STEINELAGERS STEHEN ZAHLEN."},
    {1, "JEWEILS EINE DIESER ZAHLEN WIRD SEHR SCHNELL KLEINER. WENN SIE"},
    {1, "GLEICH 0 IST, DANN WIRD DIE JEWEILIGE REIHE DES LAGERS MIT 3"},
    {1, "STEINEN GEF\xDCLLT UND DER COUNTDOWN EINER ANDEREN REIHE BEGINNT. "},
    {1, "DER ANFANGSWERT DES COUNTDOWNS SINKT EBENFALLS, NUR LANGSAMER."},
    {1, "DAS SIEHT MAN DARAN, DAS DIE ZAHLEN UNTER DEN ANDEREN REIHEN"},
    {1, "LANGSAM KLEINER WERDEN. DAS HAT DEN EFFEKT, DAS IMMER WENIGER"},
    {1, "ZEIT VERGEHT, BIS EINE NEUE REIHE MIT STEINEN GEF\xDCLLT WIRD."},
    {1, "IRGENDWANN WERDEN SIE NICHT MEHR HINTERHERKOMMEN, DAS LAGER ZU"},
    {1, "LEEREN. WENN DAS LAGER VOLL IST, DANN IST DAS SPIEL ZU ENDE."},
    {1, "VON ZEIT ZU ZEIT GIBT ES EINEN SOG. AUFF\xDCLLBONUS, DER DIE BE-"},
    {1, "LOHNUNG DAF\xDCR IST, DAS DIE REIHEN IMMER SCHNELLER VOLL SIND."},
};

static_assert(std::size(kHelpLines) == 48);

constexpr PlacedLine kInfoLines[] = {
    {60, 2, "MIRALUX3 VERSION 1.0"},
    {100, 2, "2026 - DAS MIRALUX3-TEAM"},
    {160, 2, "AUCH VOM MIRALUX3-TEAM, IM"},
    {180, 2, "SELBEN PROJEKT ZU FINDEN:"},
    {200, 4, "MIRALUX3 --HEADLESS"},
    {220, 2, "DAS SPIEL OHNE FENSTER, F\xDCR"},
    {240, 2, "TESTS UND WIEDERHOLUNGEN."},
    {260, 4, "DER BILDER-GENERATOR"},
    {280, 2, "ZEICHNET ALLE BILDER UND"},
    {300, 2, "SCHRIFTEN DES SPIELS."},
    {320, 4, "DIE KLANG-SYNTHESE"},
    {340, 2, "ERZEUGT DIE SECHS KL\xC4NGE"},
    {360, 2, "BEIM START DES SPIELS."},
    {380, 4, "MIRALUX3 --RECORD"},
    {400, 2, "SCHREIBT EIN SPIEL MIT."},
    {440, 2, "ALLES BEI:"},
    {460, 4, "           README DES PROJEKTS"},
    {480, 2, "KONTAKT:"},
    {500, 4, "           ISSUES DES PROJEKTS"},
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
  PutText(out, 480, 60, 2, 0, "HILFE");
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

/*
 * Holds the defaults of a validation run and turns the mode codes into names. The run date is read
 * once, when the object is built, from a function that tests can replace, and every copy keeps
 * that same date.
 */
#include "runtime/ValidierungsModus.h"

#include <ctime>

#include <boost/date_time/gregorian/gregorian.hpp>

#include "util/Calendar.h"

namespace varnokrules_35_0 {

namespace {

// Today in the local zone, as the date library's local day, without its time-zone lock.
boost::gregorian::date lokalesHeute()
{
    std::tm jetzt{};
    quor::util::localNow(&jetzt);
    // std::tm counts years from 1900 and months from 0, hence the +1900 and +1; the day of the
    // month is already 1-based.
    return boost::gregorian::date(static_cast<unsigned short>(jetzt.tm_year + 1900),
                                  static_cast<unsigned short>(jetzt.tm_mon + 1), static_cast<unsigned short>(jetzt.tm_mday));
}

} // namespace

ValidierungsModus::ValidierungsModus() : ValidierungsModus(&lokalesHeute) {}

// A null function falls back to the local clock, so passing nullptr behaves like the default
// constructor.
ValidierungsModus::ValidierungsModus(Kalender heute)
    : defdatenSteuernummer_(nullptr), pruefungsart_(GESAMT_PRUEFUNG), regelart_(ALLE),
      aktuellesDatumFuerTest_((heute ? heute : &lokalesHeute)())
{
}

ValidierungsModus::~ValidierungsModus() = default;

std::string ValidierungsModus::pruefungsartName(int pruefungsart)
{
    switch (pruefungsart) {
    case NUR_FORMAL_OHNE_PFLICHTFELD_PRUEFUNG:
        return "nurFormalOhnePflichtFeldPruefung";
    case GESAMT_PRUEFUNG_MIT_ABBRUCH_BEI_FORMALEN_FEHLERN:
        return "gesamtPruefungMitAbbruchBeiFormalenFehlern";
    case GESAMT_PRUEFUNG:
        return "gesamtPruefung";
    default:
        return std::string();
    }
}

std::string ValidierungsModus::regelartName(int regelart)
{
    switch (regelart) {
    case FEHLER:
        return "FEHLER";
    case HINWEIS:
        return "HINWEIS";
    case ALLE:
        return "ALLE";
    default:
        return std::string();
    }
}

} // namespace varnokrules_35_0

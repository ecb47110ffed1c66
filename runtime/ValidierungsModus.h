#pragma once

#include <string>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "runtime/DarstellungsInformation.h"

namespace varnokrules_35_0 {

class IDefdatenSteuernummer;

// The check mode of one validation run: what is checked (pruefungsart),
// which rules run (regelart), the caller's representation settings, the
// host's tax-number data and the date that rules read as today. A run works
// on its own copy.
class ValidierungsModus {
public:
    // pruefungsart: formal check only; no rule runs.
    static constexpr int NUR_FORMAL_OHNE_PFLICHTFELD_PRUEFUNG = 0;
    // pruefungsart: rules run only when the formal check found no real error.
    static constexpr int GESAMT_PRUEFUNG_MIT_ABBRUCH_BEI_FORMALEN_FEHLERN = 1;
    // pruefungsart: rules always run after the formal check.
    static constexpr int GESAMT_PRUEFUNG = 2;
    // regelart: error rules.
    static constexpr int FEHLER = 0;
    // regelart: hint rules; formal errors are not reported.
    static constexpr int HINWEIS = 1;
    // regelart: error and hint rules.
    static constexpr int ALLE = 2;
    // Finding category of a value error; every finding of this runtime has it.
    static constexpr int WERT_FEHLER = 1;

    // Where "today" comes from; replaceable so that tests fix the date.
    using Kalender = boost::gregorian::date (*)();

    // No tax-number data, empty settings, GESAMT_PRUEFUNG, ALLE, today's
    // date from the local clock.
    ValidierungsModus();
    // As the default, with today's date taken from `heute`.
    explicit ValidierungsModus(Kalender heute);
    ValidierungsModus(const ValidierungsModus&) = default;
    ValidierungsModus& operator=(const ValidierungsModus&) = default;
    virtual ~ValidierungsModus();

    // The name under which the test-case record writes a pruefungsart; empty
    // for any other value.
    static std::string pruefungsartName(int pruefungsart);
    // The name of a regelart ("FEHLER", "HINWEIS", "ALLE"); empty for any other value.
    static std::string regelartName(int regelart);

    // The host's tax-number data; not owned, may be null.
    IDefdatenSteuernummer* getDefdatenSteuernummer() const { return defdatenSteuernummer_; }
    void setDefdatenSteuernummer(IDefdatenSteuernummer* defdaten) { defdatenSteuernummer_ = defdaten; }
    // The caller's representation settings.
    const DarstellungsInformation& getDarstellungsInformation() const { return darstellungsInformation_; }
    DarstellungsInformation& getDarstellungsInformation() { return darstellungsInformation_; }
    void setDarstellungsInformation(const DarstellungsInformation& d) { darstellungsInformation_ = d; }
    int getPruefungsart() const { return pruefungsart_; }
    void setPruefungsart(int pruefungsart) { pruefungsart_ = pruefungsart; }
    int getRegelart() const { return regelart_; }
    void setRegelart(int regelart) { regelart_ = regelart; }
    // The date that rules read as the current date.
    const boost::gregorian::date& getAktuellesDatumFuerTest() const { return aktuellesDatumFuerTest_; }
    void setAktuellesDatumFuerTest(const boost::gregorian::date& d) { aktuellesDatumFuerTest_ = d; }

private:
    IDefdatenSteuernummer* defdatenSteuernummer_;
    DarstellungsInformation darstellungsInformation_;
    int pruefungsart_;
    int regelart_;
    boost::gregorian::date aktuellesDatumFuerTest_;
};

} // namespace varnokrules_35_0

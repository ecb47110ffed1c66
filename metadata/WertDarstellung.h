#pragma once

#include <cstddef>
#include <string>

#include "metadata/DatumsDarstellung.h"
#include "runtime/DarstellungsInformation.h"

namespace varnokrules_35_0 {

// The validated form of the caller's representation settings for one run:
// decimal separator, yes/no texts, conversion switches and the date layout.
// Built once per run, read-only afterwards (any number of checks may read it).
class WertDarstellung {
public:
    // Reads and checks the settings; throws
    // UngueltigeDarstellungsInformationException with the German text of the
    // first rule they break. standardDezimalTrenner is the data kind's
    // separator, ergaenzungsjahr the year that completes dates without one.
    WertDarstellung(char standardDezimalTrenner, const DarstellungsInformation& settings, int ergaenzungsjahr);

    // The separator in force: the caller's, else the data kind's.
    char getDezimalTrenner() const { return dezimalTrenner_; }
    // The data kind's own separator.
    char getStandardDezimalTrenner() const { return standardDezimalTrenner_; }
    // The caller gave a separator of its own.
    bool hasDezimalTrenner() const { return hatDezimalTrenner_; }
    // The separator in force is not ".".
    bool isDezimalKomma() const { return dezimalTrenner_ != '.'; }
    // Pattern text of a separator: 0 "\." (for "."), 1 ","; throws
    // std::invalid_argument for any other index.
    static const char* dezimalTrennerRegex(int index);

    // The caller's yes and no texts, "null" when not given.
    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }
    // Tax numbers are converted between the caller's and the internal form.
    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    // Enumerations accept and produce display texts.
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    // See DatumsDarstellung.
    std::string externalDatumFormat(const std::string& format) const { return datum_.externalDatumFormat(format); }
    bool isPunktDatumOhneJahr(const std::string& format) const { return datum_.isPunktDatumOhneJahr(format); }
    std::string getDatumBereichTrenner(const std::string& feldTrenner) const {
        return datum_.getDatumBereichTrenner(feldTrenner);
    }
    std::string convertDatumToInternal(const std::string& wert, const std::string& format, bool teilbekannt) const {
        return datum_.convertDatumToInternal(wert, format, teilbekannt);
    }
    std::string convertDatumToExternal(const std::string& wert, const std::string& format, bool teilbekannt) const {
        return datum_.convertDatumToExternal(wert, format, teilbekannt);
    }
    std::string convertDatumBereichToInternal(const std::string& wert, const std::string& datumFormat,
                                              const std::string& feldTrenner, int jahresWechselArt) const {
        return datum_.convertDatumBereichToInternal(wert, datumFormat, feldTrenner, jahresWechselArt);
    }
    std::string convertDatumBereichToExternal(const std::string& wert, const std::string& datumFormat,
                                              const std::string& feldTrenner, int jahresWechselArt) const {
        return datum_.convertDatumBereichToExternal(wert, datumFormat, feldTrenner, jahresWechselArt);
    }

    // The date part of the representation.
    const DatumsDarstellung& getDatumsDarstellung() const { return datum_; }
    // The settings it was built from.
    const DarstellungsInformation& getDarstellungsInformation() const { return settings_; }

private:
    DarstellungsInformation settings_;
    DatumsDarstellung datum_;
    bool konvertiereSteuernummer_ = false;
    bool konvertiereEnumerationen_ = false;
    bool hatDezimalTrenner_ = false;
    std::string wertWahr_;
    std::string wertFalsch_;
    char standardDezimalTrenner_;
    char dezimalTrenner_;
};

}  // namespace varnokrules_35_0

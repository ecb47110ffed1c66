#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "metadata/DatumsBestandteil.h"

namespace varnokrules_35_0 {

// The caller's date layout (separator, range separator, order of the parts,
// leading zeros) and the conversions between it and a field's date format.
// Built once per run by WertDarstellung; read-only afterwards.
class DatumsDarstellung {
public:
    // trenner and bereichTrenner are the settings' texts ("null" when not
    // given); reihenfolge is empty when no order is given. aktiv is false
    // when the caller gave no representation settings at all: then every
    // conversion leaves the value unchanged.
    DatumsDarstellung(std::string trenner, std::string bereichTrenner, std::vector<DatumsBestandteil> reihenfolge,
                      bool nullenOptional, int ergaenzungsjahr, bool aktiv);

    // The date format in the caller's layout; unchanged when no order is set.
    std::string externalDatumFormat(const std::string& format) const;

    // The separator is "." and a day-month format (no year) is written with
    // the day first or the month last ("TMJ", "TJM", "JTM").
    bool isPunktDatumOhneJahr(const std::string& format) const;

    // The caller's range separator, or feldTrenner when none is given.
    std::string getDatumBereichTrenner(const std::string& feldTrenner) const;

    // A date from the caller's layout into the format; with teilbekannt,
    // unknown parts ("00", "0000") stay unknown. Fails with the parser's error
    // for a value that cannot be read.
    std::string convertDatumToInternal(const std::string& wert, const std::string& format, bool teilbekannt) const;
    // A date of the format into the caller's layout.
    std::string convertDatumToExternal(const std::string& wert, const std::string& format, bool teilbekannt) const;

    // A range from the caller's layout into dateFormat + feldTrenner + dateFormat.
    std::string convertDatumBereichToInternal(const std::string& wert, const std::string& datumFormat,
                                              const std::string& feldTrenner, int jahresWechselArt) const;
    // A range of the field into the caller's layout.
    std::string convertDatumBereichToExternal(const std::string& wert, const std::string& datumFormat,
                                              const std::string& feldTrenner, int jahresWechselArt) const;

    // Length of the shortest date text of the format in the caller's layout.
    std::size_t getMinDatumLaenge(const std::string& format) const;
    // Length of the longest date text of the format in the caller's layout.
    std::size_t getMaxDatumLaenge(const std::string& format) const;
    // The same for a range: two dates and the range separator.
    std::size_t getMinDatumBereichLaenge(const std::string& format, const std::string& feldTrenner) const;
    std::size_t getMaxDatumBereichLaenge(const std::string& format, const std::string& feldTrenner) const;

    // The settings' texts and flags as read.
    const std::string& getDatumTrenner() const { return trenner_; }
    const std::string& getDatumBereichTrennerText() const { return bereichTrenner_; }
    const std::vector<DatumsBestandteil>& getReihenfolge() const { return reihenfolge_; }
    bool isNullenOptional() const { return nullenOptional_; }
    int getErgaenzungsjahr() const { return ergaenzungsjahr_; }

private:
    std::string konvertiere(const std::string& wert, const std::string& quellFormat, const std::string& zielFormat,
                            bool teilbekannt, int jahr) const;

    std::string trenner_;
    std::string bereichTrenner_;
    std::vector<DatumsBestandteil> reihenfolge_;
    bool nullenOptional_;
    int ergaenzungsjahr_;
    bool aktiv_;
};

}  // namespace varnokrules_35_0

#pragma once
#include <boost/any.hpp>

#include <string>

namespace varnokrules_35_0 {

class DarstellungsInformation;
class FormatPruefKontext;
class IDefdatenSteuernummer;
class IMetaDataValidierung;
class WertDarstellung;

// Kind codes of field formats as the generated field records carry them.
// getFormatArt answers the first seven; both enumerations answer FORMAT_STRING.
enum FormatArt : int {
    FORMAT_ZAHL = 0,
    FORMAT_STRING = 1,
    FORMAT_DATUM = 2,
    FORMAT_DATUM_BEREICH = 3,
    FORMAT_JA = 4,
    FORMAT_JA_NEIN = 5,
    FORMAT_VORDEFINIERT = 6,
    FORMAT_ENUMERATION = 7,
    FORMAT_NICHT_ABGESCHLOSSENE_ENUMERATION = 8
};

// Results of IFormatDefinition::check.
enum FormatPruefErgebnis : int {
    FORMAT_GUELTIG = 0,           // value is formally valid
    FORMAT_FEHLER_GEMELDET = 1,   // a formal error was reported
    FORMAT_HINWEIS_GEMELDET = 2   // a test identification number was reported; value usable
};

// The format of one field: formal check, attributes, conversion between the
// caller's representation and the internal one, and ordering of values.
// Formats are immutable after construction and shared by all threads.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    // Checks the context's value; reports at most one finding through the
    // context and answers a FormatPruefErgebnis.
    virtual int check(const FormatPruefKontext& kontext,
                      const IMetaDataValidierung& meta) const = 0;

    // Attribute of the format by key ("Feldtyp", "MaxLaenge", ...); an
    // empty value for a key the format does not have.
    virtual const boost::any& getWert(const std::string& /*key*/) const { return leererWert_; }

    // Sample value for messages; empty except for number formats.
    virtual std::string getBeispielText(const IMetaDataValidierung& /*meta*/,
                                        const DarstellungsInformation& /*settings*/) const {
        return std::string();
    }

    // Kind of the format, 0 to 6 (see FormatArt).
    virtual int getFormatArt() const = 0;

    // Converts between the caller's representation and the internal one
    // (toExternal false: caller's form into internal form). The tax-number
    // data may be null and are read by predefined types only.
    virtual std::string convert(const std::string& value, const WertDarstellung& /*darstellung*/,
                                bool /*toExternal*/, IDefdatenSteuernummer* /*defdaten*/) const {
        return value;
    }

    // Orders two values of this format: -1, 0 or 1.
    virtual int compare(const std::string& a, const std::string& b) const = 0;

protected:
    const boost::any& leererWert() const { return leererWert_; }

private:
    boost::any leererWert_;
};

} // namespace varnokrules_35_0

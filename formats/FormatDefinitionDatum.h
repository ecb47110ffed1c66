#pragma once
#include "formats/IFormatDefinition.h"

#include <map>
#include <string>

namespace varnokrules_35_0 {

struct FormatParameterDatum;

// Field format of a single, possibly partly known, date such as
// "dd.MM.yyyy", "dd.MM." or "MM". Accepts the caller's date layout and
// completes a missing year with the metadata's completion year.
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const FormatParameterDatum& parameter);
    FormatDefinitionDatum(const std::string& format, bool check1900, int teilBekanntArt);

    int check(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(const std::string& key) const override;
    int getFormatArt() const override { return FORMAT_DATUM; }
    // Between the caller's date layout and the field's format.
    std::string convert(const std::string& value, const WertDarstellung& darstellung, bool toExternal,
                        IDefdatenSteuernummer* defdaten) const override;
    // Chronologically; a partly known date sorts after the known one of its day.
    int compare(const std::string& a, const std::string& b) const override;

    // The field's date format (of one date for a range).
    virtual const std::string& getDatumsFormat() const { return format_; }
    // Placeholder of the format in the error texts.
    virtual std::string getPlatzhalter() const { return "<dateFormat>"; }

    // Which parts may be unknown (0 to 3).
    int getTeilBekanntArt() const { return teilBekanntArt_; }
    // Whether years before 1900 are rejected.
    bool isCheck1900() const { return check1900_; }

    // A date layout as the user reads it: "dd.MM.yyyy" becomes "TT.MM.JJJJ".
    static std::string anzeigeFormat(const std::string& format);

protected:
    // Reports the text of id with the placeholder replaced by the display format.
    int meldeDatumsfehler(const FormatPruefKontext& kontext, int id, const char* key,
                          const std::string& anzeige) const;

    std::string format_;
    bool check1900_;
    int teilBekanntArt_;
    std::map<std::string, boost::any> attribute_;
};

} // namespace varnokrules_35_0

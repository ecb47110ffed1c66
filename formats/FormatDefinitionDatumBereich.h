#pragma once
#include "formats/FormatDefinitionDatum.h"

namespace varnokrules_35_0 {

struct FormatParameterDatumBereich;

// Field format of a date range such as "01.01-31.12": two dates of one
// format joined by a separator, the end not before the begin.
class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const FormatParameterDatumBereich& parameter);

    int check(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    int getFormatArt() const override { return FORMAT_DATUM_BEREICH; }
    std::string convert(const std::string& value, const WertDarstellung& darstellung, bool toExternal,
                        IDefdatenSteuernummer* defdaten) const override;
    // By the begin dates.
    int compare(const std::string& a, const std::string& b) const override;
    std::string getPlatzhalter() const override { return "<timeIntervalFormat>"; }

    // The separator between the two dates.
    const std::string& getTrenner() const { return trenner_; }
    // 0 none, 1 the end may lie in the next year, 2 the begin in the previous one.
    int getJahresWechselArt() const { return jahresWechselArt_; }

private:
    std::string trenner_;
    int jahresWechselArt_;
};

} // namespace varnokrules_35_0

#pragma once

// A small declaration for the rule-operation tests: form "F" (instances
// 1 to 9, rows 1 to 99) with amount, text, date and period fields, filled
// per test through put() and drop().

#include <sstream>
#include <string>
#include <vector>

#include <boost/dynamic_bitset.hpp>
#include <gtest/gtest.h>

#include "formats/FormatDefinitionDatum.h"
#include "formats/FormatDefinitionDatumBereich.h"
#include "formats/FormatDefinitionZahl.h"
#include "formats/FormatParameter.h"
#include "runtime/FieldValueStore.h"
#include "runtime/RtIdentifierTemplate.h"
#include "runtime/RuleOperations.h"
#include "runtime/SemanticIndexTemplate.h"
#include "runtime/ValidierungsModus.h"
#include "RtStructureFakes.h"

namespace ruleops {

using namespace varnokrules_35_0;

// Metadata whose unique-names and encoding switches a test may flip.
class Meta : public rtfake::FakeMeta {
public:
    bool eindeutig = true;
    bool utf8 = false;
    bool isFeldnamenEindeutig() const override { return eindeutig; }
    bool isEncodingUTF8() const override { return utf8; }
};

inline boost::gregorian::date heute()
{
    return boost::gregorian::date(2019, 7, 17);
}

inline RtInternalIdentifier id(const std::string& feld, int lfdNr, int zeile, int usb = -2)
{
    return RtInternalIdentifier(feld, IndexVector{lfdNr, zeile}, usb);
}

// A field template of sub-area `usb`, instance and row each a value (-1 the
// point's) or a range.
inline RtIdentifierTemplate feld(const std::string& name, IndexRange lfdNr, IndexRange zeile,
                                 IndexRange usb = IndexRange(-2, -2))
{
    return RtIdentifierTemplate(name, usb, IndexRangeVector{lfdNr, zeile}, SemanticIndexTemplate(), true, "");
}

// The field at the point's instance and the given row.
inline RtIdentifierTemplate at(const std::string& name, int zeile)
{
    return feld(name, IndexRange(-1, -1), IndexRange(zeile, zeile));
}

// The field at the point's instance over rows von to bis.
inline RtIdentifierTemplate rows(const std::string& name, int von, int bis)
{
    return feld(name, IndexRange(-1, -1), IndexRange(von, bis));
}

inline IterationState point(int lfdNr, int zeile, int usb = -2)
{
    return IterationState(IndexVector{usb, lfdNr, zeile}, "");
}

// "value" followed by the set flags: I invalid, G may be greater, L may be less.
inline std::string describe(const ZRVRationalNumber& n)
{
    std::string text = n.isUndefiniert() ? std::string("undefiniert") : n.getWert().toString();
    if (n.isInvalid() || n.isMayBeGreater() || n.isMayBeLess())
        text += " ";
    if (n.isInvalid())
        text += "I";
    if (n.isMayBeGreater())
        text += "G";
    if (n.isMayBeLess())
        text += "L";
    return text;
}

// "yyyy-mm-dd" or "-", then E (empty) and I (invalid) when set.
inline std::string describe(const ZRVDate& d)
{
    std::ostringstream text;
    if (d.getDatum().is_special())
        text << "-";
    else
        text << d.getDatum().year() << "-" << static_cast<int>(d.getDatum().month()) << "-" << d.getDatum().day();
    if (d.isEmpty() || d.isInvalid())
        text << " ";
    if (d.isEmpty())
        text << "E";
    if (d.isInvalid())
        text << "I";
    return text.str();
}

inline std::string describe(const ZRVString& s)
{
    std::string text = "'" + s.getText() + "'";
    if (s.isEmpty())
        text += " E";
    if (s.isInvalid())
        text += " I";
    return text;
}

class RuleOpsTest : public ::testing::Test {
protected:
    RuleOpsTest()
        : zahl_(FormatParameterZahl{true, true, false, -1, -1, -1, -1, 0, -1, 0, false, "", ""}),
          datum_(FormatParameterDatum{"dd.MM.yyyy", false, 0}),
          teilDatum_(FormatParameterDatum{"dd.MM.yyyy", false, 1}),
          bereich_(FormatParameterDatumBereich{"dd.MM.yyyy", false, "-", 0}),
          modus_(&heute), store_(&meta_, &modus_, nullptr)
    {
        for (const char* name : {"B1", "B2", "B3"})
            addFeld(name, &zahl_);
        addFeld("T1", nullptr);
        addFeld("T2", nullptr);
        addFeld("D1", &datum_);
        addFeld("D2", &teilDatum_);
        addFeld("P1", &bereich_);
        addFeld("P2", &bereich_);
        meta_.container["/F"].maxIndices = {9};
        meta_.container["/F/S"].maxIndices = {9};
        meta_.container["/H"].maxIndices = {9};
    }

    void addFeld(const std::string& name, const IFormatDefinition* format)
    {
        rtfake::Feld f;
        f.pfadName = "/F/S/" + name;
        f.maxIndices = {9, 99};
        f.maxZeile = 99;
        f.format = format;
        meta_.felder[name] = f;
    }

    // Stores a value that passed the formal check.
    void put(const std::string& name, int lfdNr, int zeile, const std::string& wert, int usb = -2)
    {
        RtInternalIdentifier i = id(name, lfdNr, zeile, usb);
        store_.addWert(i, wert, wert);
        store_.addVorhanden(i);
    }

    // A value that the formal check dropped.
    void drop(const std::string& name, int lfdNr, int zeile)
    {
        store_.markiereUngueltig(id(name, lfdNr, zeile));
    }

    // Turns the run into a partial check over the given identifiers.
    void partial(const std::vector<RtInternalIdentifier>& relevant)
    {
        mask_.resize(3);
        mask_.set();
        for (const RtInternalIdentifier& r : relevant)
            store_.addRelevant(r);
    }

    RuleOperations ops() const { return RuleOperations(store_, meta_, modus_, mask_); }

    FormatDefinitionZahl zahl_;
    FormatDefinitionDatum datum_;
    FormatDefinitionDatum teilDatum_;
    FormatDefinitionDatumBereich bereich_;
    Meta meta_;
    ValidierungsModus modus_;
    FieldValueStore store_;
    boost::dynamic_bitset<> mask_;
};

} // namespace ruleops

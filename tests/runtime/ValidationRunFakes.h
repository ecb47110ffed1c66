/*
 * Fakes for validation-run tests. Meta answers metadata questions from two public maps, fields by
 * id and containers by path, which its constructor fills, and it owns the format objects those
 * fields point to. Daten keeps values sorted by RtExternalIdentifier and hands out a new iterator
 * over them. Ergebnis appends every finding as a Fund. Logger records every line with its level,
 * whatever the switches say, because the switches only answer the is...Enabled queries. Regelmenge
 * counts how often it is prepared and called and hands each call to the test's function.
 */
#pragma once

// A made-up data kind with a handful of fields, its data, a collecting sink,
// a recording logger and a rule set that runs whatever a test gives it.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "formats/FormalerFehlerReport.h"
#include "formats/FormatDefinitionFactory.h"
#include "formats/FormatParameter.h"
#include "formats/FormatPruefKontext.h"
#include "formats/IFormatDefinition.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/SortInfo.h"
#include "runtime/IDaten.h"
#include "runtime/IDatenIterator.h"
#include "runtime/IErgebnis.h"
#include "runtime/ILogger.h"
#include "runtime/IValidatorIntern.h"
#include "runtime/MainValidatorController.h"
#include "runtime/RtExternalIdentifier.h"
#include "runtime/ValidierungsModus.h"

namespace rtlauf {

using namespace varnokrules_35_0;

// The value "TEST" is a test identification number: reported and usable.
class TestNummerFormat : public IFormatDefinition {
public:
    // Only the exact value "TEST" is reported; every other value, empty ones included, counts as
    // valid for this format. k.nichtsMelden is passed through, which is how a hints-only run can
    // count a test number without reporting it.
    int check(const FormatPruefKontext& k, const IMetaDataValidierung&) const override {
        if (k.wert != "TEST") {
            return FORMAT_GUELTIG;
        }
        return reportFormalerFehler(k.ergebnis, "testIDNummer", k.identifier, "Testnummer", k.nichtsMelden);
    }
    int getFormatArt() const override { return FORMAT_VORDEFINIERT; }
    // Ordering is plain byte-wise string comparison.
    int compare(const std::string& a, const std::string& b) const override { return a.compare(b); }
};

// One field: its full path, the largest value allowed for each index, the largest row, the largest
// sub-area (-2 in these fakes: the field has none) and a format owned by Meta.
struct FeldDef {
    std::string pfad;
    std::vector<long> maxima;
    int maxZeile;
    int maxUsb;
    IFormatDefinition* format;
};

// Forms /A (two instances, section Allg), /B (sub-areas 1 to 3) and /C (a
// group of four instances below the form).
class Meta : public IMetaDataValidierung {
public:
    // The parameter objects are static, so they outlive every Meta and every format definition
    // built from them.
    Meta() {
        // text10 gives the 10-character limit behind the stringZuLang case; nurDa is the format of
        // 0100003, whose value is stored as the marker "X".
        static const FormatParameterString text10{-1, 10, 0, 10, "", "", false, false};
        static const FormatParameterString nurDa{-1, -1, 0, 0, "", "", false, true};
        static const FormatParameterZahl betrag{false, true, false, 5, 2, -1, -1, 0, -1, 8, true, "", ""};
        static const char* const werte[] = {"1", "2", nullptr};
        static const char* const anzeige[] = {"eins", "zwei", nullptr};
        static const char* const kategorien[] = {"Kurz", nullptr};
        static const char* const kategorieTexte[] = {"K1", "K2"};
        static const FormatParameterEnumeration liste{"", werte, anzeige, kategorien, kategorieTexte, ""};
        // The order of formate_ matters: the felder entries below take formats by index 0 to 4.
        formate_.emplace_back(createFormatDefinition(FORMAT_STRING, &text10));
        formate_.emplace_back(createFormatDefinition(FORMAT_ZAHL, &betrag));
        formate_.emplace_back(createFormatDefinition(FORMAT_STRING, &nurDa));
        formate_.emplace_back(new TestNummerFormat);
        formate_.emplace_back(createFormatDefinition(FORMAT_ENUMERATION, &liste));
        // For example, 0100002 allows instance 1 to 2 and row up to 3, so row 4 is too large, and
        // 0300001 has a third index for the group of four below /C.
        felder["0100001"] = {"/A/Allg/0100001", {2, 1}, 1, -2, formate_[0].get()};
        felder["0100002"] = {"/A/Allg/0100002", {2, 3}, 3, -2, formate_[1].get()};
        felder["0100003"] = {"/A/Allg/0100003", {2, 1}, 1, -2, formate_[2].get()};
        felder["0100004"] = {"/A/Allg/0100004", {2, 1}, 1, -2, formate_[3].get()};
        felder["0100005"] = {"/A/Allg/0100005", {2, 1}, 1, -2, formate_[4].get()};
        felder["0200001"] = {"/B/Usb/0200001", {1, 1}, 1, 3, formate_[0].get()};
        felder["0300001"] = {"/C/Grp/0300001", {1, 4, 2}, 2, -2, formate_[0].get()};
        // Each container has its largest indices and its largest sub-area; /B allows sub-areas up
        // to 3, which is where the zuGrosserUsb case with 4 comes from.
        container["/A"] = {{2}, -2};
        container["/A/Allg"] = {{2}, -2};
        container["/B"] = {{1}, 3};
        container["/B/Usb"] = {{1}, 3};
        container["/C"] = {{1}, -2};
        container["/C/Grp"] = {{1, 4}, -2};
        // The character set is printable ASCII 0x20 to 0x7E plus LF, CR and ü, so a euro sign is
        // outside it.
        for (char16_t c = 0x20; c < 0x7F; ++c) {
            zeichen_.insert(c);
        }
        zeichen_.insert(u'\n');
        zeichen_.insert(u'\r');
        zeichen_.insert(u'\u00FC');
    }

    std::map<std::string, FeldDef> felder;
    std::map<std::string, std::pair<std::vector<long>, int>> container;
    std::map<std::string, std::set<const RtInternalIdentifier*>> referenzen;
    // Reported by isEncodingUTF8; while true, the length limit counts code points rather than
    // bytes.
    bool utf8 = true;
    // Ids the made-up data kind knows but leaves undescribed (an incomplete table); empty: complete.
    std::set<std::string> unbeschrieben;

    // Looks the name up as a field id first and then as a full path by a linear scan; returns null
    // when neither matches.
    const FeldDef* feld(const std::string& name) const {
        const auto f = felder.find(name);
        if (f != felder.end()) return &f->second;
        for (const auto& e : felder)
            if (e.second.pfad == name) return &e.second;
        return nullptr;
    }
    // Like feld, but a missing name throws invalid_argument instead of returning null.
    const FeldDef& mussFeld(const std::string& name) const {
        const FeldDef* f = feld(name);
        if (f == nullptr) throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        return *f;
    }

    void setZeichensatz(const Zeichensatz& z) override { zeichen_ = z; }
    const Zeichensatz& getZeichensatz() const override { return zeichen_; }
    const std::vector<std::string>& getUsbIndexFeldnamen() const override { return keineNamen_; }
    const boost::gregorian::date& getVZFuerDatumsErgaenzung() const override { return datum_; }
    const std::string& getAnwendung() const override { return anwendung_; }
    const std::string& getDatenart() const override { return datenart_; }
    bool isVZbasiert() const override { return true; }
    bool isEncodingUTF8() const override { return utf8; }
    const std::string& getVZ() const override { return vz_; }
    const std::string& getAppVersion() const override { return version_; }
    const std::string& getVersion() const override { return version_; }
    char getDezimaltrenner() const override { return ','; }
    int getErgaenzungsjahr() const override { return 2018; }
    // The returned reference points into the maps, so it stays valid only while the entry exists;
    // a container name yields its own path.
    const std::string& getPfadName(const std::string& name) const override {
        const FeldDef* f = feld(name);
        if (f != nullptr) return f->pfad;
        const auto c = container.find(name);
        if (c != container.end()) return c->first;
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    // Returns the first id, in id order, whose id or path matches the name; a container resolves
    // to its path, and an unknown name throws.
    const std::string& getUniqueName(const std::string& name) const override {
        for (const auto& e : felder)
            if (e.first == name || e.second.pfad == name) return e.first;
        const auto c = container.find(name);
        if (c != container.end()) return c->first;
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    bool hasMetaFeld(const std::string& name) const override { return feld(name) != nullptr; }
    bool hasMetaContainer(const std::string& pfad) const override { return container.count(pfad) > 0; }
    // Answers empty for every entity; callers use the name-based variants below.
    std::vector<long> getMaxIndices(const IMetaEntity*) const override { return {}; }
    std::vector<long> getMaxIndicesFeld(const std::string& name) const override { return mussFeld(name).maxima; }
    std::vector<long> getMaxIndicesContainer(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        if (c == container.end()) throw std::invalid_argument("Container <" + pfad + "> unbekannt");
        return c->second.first;
    }
    unsigned int getInterneFeldnummer(const std::string&) const override { return 0; }
    bool isQuelldatenart() const override { return false; }
    bool hasMetaFeldEindeutig(const std::string& name) const override { return felder.count(name) > 0; }
    bool isFeldnamenEindeutig() const override { return true; }
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string&) const override { return &keineFelder_; }
    bool isIndexFeld(const std::string&) const override { return false; }
    bool hasIndexFields() const override { return false; }
    // Unconfigured rule names get the shared empty set keine_, so the returned reference is always
    // valid.
    const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(const std::string& r) const override {
        const auto e = referenzen.find(r);
        return e == referenzen.end() ? keine_ : e->second;
    }
    bool isExplicitlyMandatory(const std::string&) const override { return false; }
    std::set<std::string> getElementNamen(const std::string&) const override { return {}; }
    // Only direct children: longer than pfad, starting with pfad + "/", with no further slash.
    // "/C" yields "/C/Grp", and "" yields "/A", "/B" and "/C".
    std::set<std::string> getContainerPfade(const std::string& pfad) const override {
        std::set<std::string> kinder;
        for (const auto& c : container)
            if (c.first.size() > pfad.size() && c.first.compare(0, pfad.size() + 1, pfad + "/") == 0 &&
                c.first.find('/', pfad.size() + 1) == std::string::npos)
                kinder.insert(c.first);
        return kinder;
    }
    // Ids of the fields lying directly under pfad; "/A/Allg" yields 0100001 to 0100005.
    std::set<std::string> getFeldNamen(const std::string& pfad) const override {
        std::set<std::string> namen;
        for (const auto& e : felder)
            if (e.second.pfad.compare(0, pfad.size() + 1, pfad + "/") == 0 &&
                e.second.pfad.find('/', pfad.size() + 1) == std::string::npos)
                namen.insert(e.first);
        return namen;
    }
    // Fields first, then containers; an unknown name gets -2, the same value as "no sub-area".
    int getMaxUsb(const std::string& name) const override {
        const FeldDef* f = feld(name);
        if (f != nullptr) return f->maxUsb;
        const auto c = container.find(name);
        return c == container.end() ? -2 : c->second.second;
    }
    // Only ids are looked up here, not paths; an unknown id gets a null format, and getMaxZeile
    // below answers 0 for it.
    IFormatDefinition* getFormatDefinition(const std::string& name) const override {
        const auto f = felder.find(name);
        return f == felder.end() ? nullptr : f->second.format;
    }
    int getMaxZeile(const std::string& name) const override {
        const auto f = felder.find(name);
        return f == felder.end() ? 0 : f->second.maxZeile;
    }
    const SortInfo& getSortInfo() const override { return sortInfo_; }
    // True only for ids put into unbeschrieben by a test.
    bool isUnbeschriebenesFeld(const std::string& id) const override { return unbeschrieben.count(id) != 0; }

private:
    // Owns the formats; the objects sit behind unique_ptr, so the FeldDef pointers stay valid when
    // the vector grows or the Meta is moved.
    std::vector<std::unique_ptr<IFormatDefinition>> formate_;
    Zeichensatz zeichen_;
    std::vector<std::string> keineNamen_;
    std::vector<const IMetaFeld*> keineFelder_;
    boost::gregorian::date datum_{2018, 1, 1};
    std::string anwendung_ = "ESt";
    std::string datenart_ = "10";
    std::string vz_ = "2018";
    std::string version_ = "1";
    std::set<const RtInternalIdentifier*> keine_;
    SortInfo sortInfo_;
};

// Values by identifier in the order path, sub-area, indices; the display
// name of a field is its last path component with its indices, "0100001[1,1]".
class Daten : public IDaten {
public:
    using Werte = std::map<RtExternalIdentifier, std::string>;
    // Ordered by RtExternalIdentifier, so iteration follows the order path, sub-area, indices;
    // adding an identifier a second time keeps the first value, because emplace does not
    // overwrite.
    Werte werte;

    void add(const std::string& pfad, std::vector<int> indizes, int usb, const std::string& wert) {
        werte.emplace(RtExternalIdentifier(pfad, std::move(indizes), usb), wert);
    }
    // Any IIdentifier is converted to RtExternalIdentifier for the lookup; a missing value and an
    // empty value both come back as "".
    std::string getWert(const IIdentifier& feld) const override {
        const auto w = werte.find(RtExternalIdentifier(feld));
        return w == werte.end() ? std::string() : w->second;
    }
    // For an id without a slash, rfind returns npos and npos + 1 wraps to 0, so the whole id is
    // used; "/A/Allg/0100001" with {1,1} gives "0100001[1,1]", and no indices give "0100001[]".
    std::string getFeldname(const IIdentifier& feld) const override {
        const std::string& id = feld.getFeldId();
        std::string name = id.substr(id.rfind('/') + 1) + "[";
        for (std::size_t i = 0; i < feld.getIndizes().size(); ++i)
            name += (i ? "," : "") + std::to_string(feld.getIndizes()[i]);
        return name + "]";
    }
    // The new iterator refers into werte, so it must not be used after the map changes or the
    // Daten is destroyed.
    IDatenIterator* getIterator() const override { return new Iterator(werte); }

private:
    // Read the current entry while hasNext is true, then call next; getIdentifier and getWert must
    // not be called at the end.
    class Iterator : public IDatenIterator {
    public:
        explicit Iterator(const Werte& w) : it_(w.begin()), ende_(w.end()) {}
        bool hasNext() override { return it_ != ende_; }
        void next() override { ++it_; }
        const IIdentifier* getIdentifier() const override { return &it_->first; }
        std::string getWert() const override { return it_->second; }

    private:
        Werte::const_iterator it_, ende_;
    };
};

// One recorded finding: fehler is true for addFehler and false for addHinweis; referenziert holds
// the first set passed and unbestimmt the third.
struct Fund {
    bool fehler;
    std::string regel;
    std::string schluessel;
    RtExternalIdentifier feld;
    std::string meldung;
    int kategorie;
    ExternalIdentifierSet referenziert;
    ExternalIdentifierSet unbestimmt;
};

class Ergebnis : public IErgebnis {
public:
    std::vector<Fund> funde;

    // The second set must be empty, or logic_error is thrown before anything is recorded;
    // otherwise the finding is appended and true is returned.
    bool addHinweis(const std::string& r, const std::string& s, const IIdentifier& f, const std::string& m, int k,
                    const ExternalIdentifierSet& a, const ExternalIdentifierSet& b,
                    const ExternalIdentifierSet& c) override {
        if (!b.empty()) throw std::logic_error("second set not empty");
        funde.push_back({false, r, s, RtExternalIdentifier(f), m, k, a, c});
        return true;
    }
    bool addFehler(const std::string& r, const std::string& s, const IIdentifier& f, const std::string& m, int k,
                   const ExternalIdentifierSet& a, const ExternalIdentifierSet& b,
                   const ExternalIdentifierSet& c) override {
        if (!b.empty()) throw std::logic_error("second set not empty");
        funde.push_back({true, r, s, RtExternalIdentifier(f), m, k, a, c});
        return true;
    }
    // Counts only errors with the given category; hints are left out even when their category
    // matches.
    int count(int kategorie) const override {
        int n = 0;
        for (const Fund& f : funde) n += f.fehler && f.kategorie == kategorie;
        return n;
    }
    // Keys of all findings, errors and hints alike, in the order they arrived.
    std::vector<std::string> schluessel() const {
        std::vector<std::string> s;
        for (const Fund& f : funde) s.push_back(f.schluessel);
        return s;
    }
};

// Every write is recorded whatever the switches are; the switches only decide what the
// is...Enabled queries return, and warn and fatal always count as enabled.
class Logger : public ILogger {
public:
    bool debugAn = false, infoAn = true, traceAn = false, errorAn = true;
    std::vector<std::pair<std::string, std::string>> zeilen;  // (level, text)
    // Counts isTraceEnabled queries; mutable because the query is const.
    mutable int traceFragen = 0;

    void debug(const std::string& t) override { zeilen.emplace_back("debug", t); }
    void info(const std::string& t) override { zeilen.emplace_back("info", t); }
    void trace(const std::string& t) override { zeilen.emplace_back("trace", t); }
    void warn(const std::string& t) override { zeilen.emplace_back("warn", t); }
    void error(const std::string& t) override { zeilen.emplace_back("error", t); }
    void fatal(const std::string& t) override { zeilen.emplace_back("fatal", t); }
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return infoAn; }
    bool isTraceEnabled() const override { ++traceFragen; return traceAn; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return errorAn; }
    bool isFatalEnabled() const override { return true; }

    // True only for an exact match of both level and text.
    bool hat(const std::string& level, const std::string& text) const {
        for (const auto& z : zeilen)
            if (z.first == level && z.second == text) return true;
        return false;
    }
};

// A rule set whose rules are the test's function.
class Regelmenge : public IValidatorIntern {
public:
    using Regeln = std::function<void(MainValidatorController&, const ValidierungsModus&)>;
    // Does nothing by default, so a run without rules reports formal findings only.
    Regeln regeln = [](MainValidatorController&, const ValidierungsModus&) {};
    int prepareAufrufe = 0, checkAllAufrufe = 0, checkAufrufe = 0;
    // Holds the relevant fields from the most recent check call.
    RelevanteFelder relevante;
    std::vector<std::string> mask;

    // Counted separately from check, so tests can see that a partial check skips prepare.
    void prepare(MainValidatorController&) override { ++prepareAufrufe; }
    void checkAll(MainValidatorController& k, const ValidierungsModus& m) override {
        ++checkAllAufrufe;
        regeln(k, m);
    }
    void check(MainValidatorController& k, const ValidierungsModus& m, const RelevanteFelder& r) override {
        ++checkAufrufe;
        relevante = r;
        regeln(k, m);
    }
};

} // namespace rtlauf

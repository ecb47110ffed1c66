#pragma once
// What a format check needs around it: a sink that records findings, a
// field identifier, data that name the field, a logger and metadata that
// answer the two questions the formats ask.
#include "formats/FormatPruefKontext.h"
#include "formats/IFormatDefinition.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/WertDarstellung.h"
#include "runtime/DarstellungsInformation.h"
#include "runtime/IDaten.h"
#include "runtime/IErgebnis.h"
#include "runtime/IIdentifier.h"
#include "runtime/ILogger.h"
#include "runtime/ValidationLogger.h"

#include <memory>
#include <string>
#include <vector>

namespace varnokrules_35_0 {
namespace test {

struct Fund {
    std::string key;
    std::string meldung;
};

class SammelErgebnis : public IErgebnis {
public:
    // Hints are accepted and dropped, so they never show up in funde or in count.
    bool addHinweis(const std::string&, const std::string&, const IIdentifier&, const std::string&, int,
                    const ExternalIdentifierSet&, const ExternalIdentifierSet&,
                    const ExternalIdentifierSet&) override {
        return true;
    }
    bool addFehler(const std::string&, const std::string& key, const IIdentifier&, const std::string& meldung,
                   int, const ExternalIdentifierSet&, const ExternalIdentifierSet&,
                   const ExternalIdentifierSet&) override {
        // Only key and message are kept; the field, severity and identifier sets are ignored.
        funde.push_back(Fund{key, meldung});
        return true;
    }
    // Ignores its argument and gives the number of recorded errors whatever category is asked for.
    int count(int) const override { return static_cast<int>(funde.size()); }
    std::vector<Fund> funde;
};

// Always names the same field path with indices {1, 1} and USB -2; clone returns a new heap copy.
class TestIdentifier : public IIdentifier {
public:
    const std::string& getFeldId() const override { return pfad_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    int getUsb() const override { return -2; }
    IIdentifier* clone() const override { return new TestIdentifier(*this); }

private:
    std::string pfad_ = "/ESt1A/Test/0100001";
    std::vector<int> indizes_ = {1, 1};
};

// Names every field "Testfeld".
class TestDaten : public IDaten {
public:
    // Every value read through these data is empty, and there is no iterator to walk.
    std::string getWert(const IIdentifier&) const override { return std::string(); }
    std::string getFeldname(const IIdentifier&) const override { return "Testfeld"; }
    IDatenIterator* getIterator() const override { return nullptr; }
};

class TestLogger : public ILogger {
public:
    // Debug texts are kept in texte so a test can inspect them; every other level is discarded.
    // isDebugEnabled follows debugAn, which starts false, so a format that asks first logs nothing
    // unless a test turns it on.
    void debug(const std::string& t) override { texte.push_back(t); }
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
    bool debugAn = false;
    std::vector<std::string> texte;
};

// Metadata of a data kind with "," as separator and 2018 as completion year.
class TestMeta : public IMetaDataValidierung {
public:
    // Public so a test can change them; pruefe reads these two fields directly when building the
    // WertDarstellung, and the getters below report the same values to the format.
    char dezimaltrenner = ',';
    int ergaenzungsjahr = 2018;

    void setZeichensatz(const Zeichensatz&) override {}
    const Zeichensatz& getZeichensatz() const override { return zeichensatz_; }
    const std::vector<std::string>& getUsbIndexFeldnamen() const override { return namen_; }
    // The completion date is fixed at 1 January 2018, the same year as ergaenzungsjahr's default.
    const boost::gregorian::date& getVZFuerDatumsErgaenzung() const override { return datum_; }
    const std::string& getAnwendung() const override { return text_; }
    const std::string& getDatenart() const override { return text_; }
    bool isVZbasiert() const override { return true; }
    // Reports a single-byte data kind; the UTF-8 flag the format sees in its context comes from
    // Pruefung::utf8 instead, which defaults to true.
    bool isEncodingUTF8() const override { return false; }
    const std::string& getVZ() const override { return text_; }
    const std::string& getAppVersion() const override { return text_; }
    const std::string& getVersion() const override { return text_; }
    char getDezimaltrenner() const override { return dezimaltrenner; }
    int getErgaenzungsjahr() const override { return ergaenzungsjahr; }
    const std::string& getPfadName(const std::string&) const override { return text_; }
    const std::string& getUniqueName(const std::string&) const override { return text_; }
    // Every lookup of fields, containers and indices answers that nothing is there: false, empty,
    // zero or nullptr.
    bool hasMetaFeld(const std::string&) const override { return false; }
    bool hasMetaContainer(const std::string&) const override { return false; }
    std::vector<long> getMaxIndices(const IMetaEntity*) const override { return {}; }
    std::vector<long> getMaxIndicesFeld(const std::string&) const override { return {}; }
    std::vector<long> getMaxIndicesContainer(const std::string&) const override { return {}; }
    unsigned int getInterneFeldnummer(const std::string&) const override { return 0; }
    bool isQuelldatenart() const override { return false; }
    bool hasMetaFeldEindeutig(const std::string&) const override { return false; }
    bool isFeldnamenEindeutig() const override { return true; }
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string&) const override { return nullptr; }
    bool isIndexFeld(const std::string&) const override { return false; }
    bool hasIndexFields() const override { return false; }
    const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(const std::string&) const override {
        return referenziert_;
    }
    bool isExplicitlyMandatory(const std::string&) const override { return false; }
    std::set<std::string> getElementNamen(const std::string&) const override { return {}; }
    std::set<std::string> getContainerPfade(const std::string&) const override { return {}; }
    std::set<std::string> getFeldNamen(const std::string&) const override { return {}; }
    // -2 as maximum USB, the same value TestIdentifier::getUsb gives.
    int getMaxUsb(const std::string&) const override { return -2; }
    IFormatDefinition* getFormatDefinition(const std::string&) const override { return nullptr; }
    int getMaxZeile(const std::string&) const override { return 0; }
    const SortInfo& getSortInfo() const override { return *sortInfo_; }

private:
    Zeichensatz zeichensatz_;
    std::vector<std::string> namen_;
    boost::gregorian::date datum_{2018, 1, 1};
    std::string text_;
    std::set<const RtInternalIdentifier*> referenziert_;
    const SortInfo* sortInfo_ = nullptr;
};

// One check of one value, with the switches a test wants to set.
struct Pruefung {
    DarstellungsInformation settings;
    TestMeta meta;
    SammelErgebnis ergebnis;
    TestIdentifier identifier;
    TestDaten daten;
    TestLogger logger;
    // Not owned and nullptr by default; the pointed-to object must outlive each pruefe call that
    // uses it.
    IDefdatenSteuernummer* defdaten = nullptr;
    // These three switches go into the context unchanged on the next pruefe call.
    bool quelldatenart = false;
    bool utf8 = true;
    bool nichtsMelden = false;

    int pruefe(const IFormatDefinition& format, const std::string& wert) {
        const WertDarstellung darstellung(meta.dezimaltrenner, settings, meta.ergaenzungsjahr);
        ValidationLogger validationLogger(&logger);
        // darstellung, validationLogger and kontext are locals of this call, so nothing a format
        // takes from them stays valid after it returns.
        const FormatPruefKontext kontext(wert, identifier, ergebnis, nichtsMelden, darstellung, defdaten,
                                         validationLogger, daten, quelldatenart, utf8);
        // Findings add up in ergebnis across calls on the same Pruefung; nothing clears them
        // between calls.
        return format.check(kontext, meta);
    }
    // Key of the only finding, or "" when there is none; more than one fails.
    std::string key() const { return ergebnis.funde.size() == 1 ? ergebnis.funde[0].key : std::string(); }
    // Same single-finding rule as key, for the message text.
    std::string meldung() const {
        return ergebnis.funde.size() == 1 ? ergebnis.funde[0].meldung : std::string();
    }
};

} // namespace test
} // namespace varnokrules_35_0

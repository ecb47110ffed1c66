/*
 * Runs the formal check of a data set. It walks every field value from the data iterator, checks
 * index counts and bounds, the sub-area number, the length, the characters, the blanks and the
 * format, and reports each failure to the caller's sink as a formal error or hint. Values that
 * pass are collected by key (path, sub-area, indices) in an in-order list and an out-of-order list
 * with its own hash index, and repeated keys are dropped. At the end both lists are merged,
 * missing enclosing group instances are added where field names are not unique, and everything
 * goes to the store in key order. Unknown fields are then reported, and the number of findings is
 * returned.
 */
#include "runtime/CheckCommand.h"

#include <cstdint>
#include <locale>
#include <memory>
#include <sstream>

#include "formats/FormalerFehlerReport.h"
#include "formats/FormaleFehlerKeys.h"
#include "formats/FormatPruefKontext.h"
#include "formats/IFormatDefinition.h"
#include "formats/Utf8CodePoints.h"
#include "metadata/FeldWerteIteratorWrapper.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/IdentifierHilfen.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "runtime/IDaten.h"
#include "runtime/IDatenIterator.h"
#include "runtime/IErgebnis.h"
#include "runtime/IIdentifier.h"
#include "runtime/RtPfad.h"

namespace varnokrules_35_0 {

namespace {

namespace Keys = FormaleFehlerKeys;

// A value of this many characters or more gets no further test.
constexpr std::size_t kMaxWertLaenge = 100000;

// Uses the classic locale so the number has no grouping separators whatever the global locale is,
// e.g. 12345 gives "12345" and never "12.345".
std::string zahl(long long n) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << n;
    return out.str();
}

// The next search starts after the inserted text, so a replacement that contains the searched text
// is not scanned again. For example, replacing "\r\n" with "\n" in "a\r\n\r\nb" finds position 1,
// then searches from 2 and gives "a\n\nb".
void ersetzeAlle(std::string& text, const std::string& von, const std::string& nach) {
    for (std::size_t pos = text.find(von); pos != std::string::npos; pos = text.find(von, pos + nach.size())) {
        text.replace(pos, von.size(), nach);
    }
}

// Only space and tab count as blanks, so a value that starts or ends with a newline passes the
// blank checks.
bool istBlank(char c) { return c == ' ' || c == '\t'; }

// Counts the findings that one formal check hands to the caller's sink.
class ZaehlendesErgebnis : public IErgebnis {
public:
    explicit ZaehlendesErgebnis(IErgebnis& ziel) : ziel_(ziel) {}
    // Every finding, hint or error, raises the count before it is forwarded, and the sink's answer
    // is passed back unchanged.
    bool addHinweis(const std::string& regel, const std::string& schluessel, const IIdentifier& feld,
                    const std::string& meldung, int kategorie, const ExternalIdentifierSet& a,
                    const ExternalIdentifierSet& b, const ExternalIdentifierSet& c) override {
        ++anzahl;
        return ziel_.addHinweis(regel, schluessel, feld, meldung, kategorie, a, b, c);
    }
    bool addFehler(const std::string& regel, const std::string& schluessel, const IIdentifier& feld,
                   const std::string& meldung, int kategorie, const ExternalIdentifierSet& a,
                   const ExternalIdentifierSet& b, const ExternalIdentifierSet& c) override {
        ++anzahl;
        return ziel_.addFehler(regel, schluessel, feld, meldung, kategorie, a, b, c);
    }
    // Forwarded to the wrapped sink, so it also includes findings that were made before this
    // wrapper existed.
    int count(int kategorie) const override { return ziel_.count(kategorie); }

    // The number of findings made through this wrapper; checkFormal returns it.
    int anzahl = 0;

private:
    IErgebnis& ziel_;
};

} // namespace

// When the rule kind is HINWEIS, reportFormalErrors_ is false, so every reporting helper returns
// without adding anything. metaIntern_ is null unless the metadata are MetaDataValidierungIntern,
// and both the description lookups and the character tester choose their path by that.
CheckCommand::CheckCommand(IValidatorIntern* regelmenge, const ValidierungsModus& modus, IMetaDataValidierung* meta,
                           ILogger* logger)
    : logger_(logger), modus_(modus),
      darstellung_(meta->getDezimaltrenner(), modus_.getDarstellungsInformation(), meta->getErgaenzungsjahr()),
      regelmenge_(regelmenge), meta_(meta), store_(meta, &modus_, &darstellung_),
      legalChars_(zeichenTesterFuer(*meta)),
      reportFormalErrors_(modus_.getRegelart() != ValidierungsModus::HINWEIS), testNummernAnzahl_(0),
      hoechstesUsbMaximum_(-1), defdatenSteuernummer_(modus_.getDefdatenSteuernummer()),
      metaIntern_(dynamic_cast<const MetaDataValidierungIntern*>(meta)) {}

// Uses a default mode and attaches the data at once; checkFormal throws when no data are attached.
CheckCommand::CheckCommand(IValidatorIntern* regelmenge, IMetaDataValidierung* meta, ILogger* logger, IDaten* daten)
    : CheckCommand(regelmenge, ValidierungsModus(), meta, logger) {
    store_.setDaten(daten);
}

CheckCommand::~CheckCommand() = default;

// Internal metadata supply their own tester, which belongs to them. Otherwise a tester is built
// from the character set and the UTF-8 flag and kept in eigeneZeichen_, so the returned pointer
// lives as long as this command.
const LegalCharTester* CheckCommand::zeichenTesterFuer(const IMetaDataValidierung& meta) {
    if (const auto* intern = dynamic_cast<const MetaDataValidierungIntern*>(&meta)) {
        return &intern->zeichenTester();
    }
    eigeneZeichen_ = std::make_unique<LegalCharTester>(meta.getZeichensatz(), meta.isEncodingUTF8());
    return eigeneZeichen_.get();
}

// Decides whether the plausibility checks run after the formal check. In abort mode, value-error
// findings are tolerated only up to the number of format hint answers counted in
// testNummernAnzahl_. For example, with 2 such answers, 2 findings go on and 3 stop the check.
bool CheckCommand::weiterNachFormalerPruefung(const IErgebnis& ergebnis) const {
    switch (modus_.getPruefungsart()) {
    case ValidierungsModus::NUR_FORMAL_OHNE_PFLICHTFELD_PRUEFUNG:
        if (logger_.isInfoEnabled()) {
            logger_.info("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
        }
        return false;
    case ValidierungsModus::GESAMT_PRUEFUNG_MIT_ABBRUCH_BEI_FORMALEN_FEHLERN:
        if (ergebnis.count(ValidierungsModus::WERT_FEHLER) <= testNummernAnzahl_) {
            return true;
        }
        if (logger_.isInfoEnabled()) {
            logger_.info("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
        }
        return false;
    default:
        return true;
    }
}

// The text depends on the message id, whether the data kind is a source kind, and the encoding.
std::string CheckCommand::fehlertext(int fehlerId) const {
    return getFormalerFehlertext(fehlerId, meta_->isQuelldatenart(), meta_->isEncodingUTF8());
}

// Shows the data's own field name when data are attached and the field id otherwise. The name
// fills "<fieldName>" in the text, and the finding refers to this one field alone.
void CheckCommand::reportFormalError(IErgebnis& ergebnis, const IIdentifier& feld, const std::string& key,
                                     const std::string& meldung, int kategorie, bool mitInfo) const {
    if (!reportFormalErrors_) {
        return;
    }
    const IDaten* daten = store_.getDaten();
    const std::string name = daten != nullptr ? daten->getFeldname(feld) : feld.getFeldId();
    if (mitInfo && logger_.isInfoEnabled()) {
        logger_.info("Feld <" + name + "> hat formalen Fehler " + key + ": " + meldung);
    }
    std::string text = meldung;
    ersetzeAlle(text, "<fieldName>", name);
    const ExternalIdentifierSet nurFeld{RtExternalIdentifier(feld)};
    const ExternalIdentifierSet leer;
    ergebnis.addFehler(Keys::formalePruefung, key, feld, text, kategorie, nurFeld, leer, leer);
}

// The message text is looked up only when it will be reported.
void CheckCommand::meldeMitId(IErgebnis& ergebnis, const IIdentifier& feld, const char* key, int fehlerId,
                              bool mitInfo) const {
    if (reportFormalErrors_) {
        reportFormalError(ergebnis, feld, key, fehlertext(fehlerId), ValidierungsModus::WERT_FEHLER, mitInfo);
    }
}

// Like meldeMitId, but adds a hint and never logs an info line.
void CheckCommand::meldeHinweisMitId(IErgebnis& ergebnis, const IIdentifier& feld, const char* key,
                                     int fehlerId) const {
    if (!reportFormalErrors_) {
        return;
    }
    const IDaten* daten = store_.getDaten();
    std::string text = fehlertext(fehlerId);
    ersetzeAlle(text, "<fieldName>", daten != nullptr ? daten->getFeldname(feld) : feld.getFeldId());
    const ExternalIdentifierSet nurFeld{RtExternalIdentifier(feld)};
    const ExternalIdentifierSet leer;
    ergebnis.addHinweis(Keys::formalePruefung, key, feld, text, ValidierungsModus::WERT_FEHLER, nurFeld, leer, leer);
}

// Checks in a fixed order and reports only the first failure. The index count comes first (80),
// then too-small indices from first to last, then too-large ones. For example, indices [5, 0] with
// maxima [3, 4] report the too-small row (68) and not the too-large running number. A field with
// no indices and no expected indices passes.
bool CheckCommand::pruefeIndizes(const IIdentifier& feld, const std::string& pfadName,
                                 const std::vector<long>& maxima, IErgebnis& ergebnis) const {
    const std::vector<int>& indizes = feld.getIndizes();
    const std::size_t n = indizes.size();
    if (n != maxima.size()) {
        if (reportFormalErrors_) {
            std::string text = fehlertext(80);
            ersetzeAlle(text, "<fieldPathName>", feld.getFeldId());
            ersetzeAlle(text, "<numberOfIndicesSpecified>", zahl(static_cast<long long>(n)));
            ersetzeAlle(text, "<numberOfIndicesExpected>", zahl(static_cast<long long>(maxima.size())));
            reportFormalError(ergebnis, feld, Keys::falscheAnzahlIndices, text, ValidierungsModus::WERT_FEHLER, true);
        }
        return false;
    }
    if (n == 0) {
        return true;
    }
    // The first index is the running number, and the last is the row. Any index in between is a
    // group context whose message names the group, taken from the path name by
    // rtpfad::bisZumSchraegstrich with i + 2.
    if (indizes[0] < 1) {
        meldeMitId(ergebnis, feld, Keys::zuKleineLfdNummer, 66, false);
        return false;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (indizes[i] >= 1) {
            continue;
        }
        if (i + 1 == n) {
            meldeMitId(ergebnis, feld, Keys::zuKleineZeile, 68, false);
        } else if (reportFormalErrors_) {
            std::string text = fehlertext(81);
            ersetzeAlle(text, "<groupName>", rtpfad::bisZumSchraegstrich(pfadName, i + 2));
            ersetzeAlle(text, "<groupIndexSpecified>", zahl(indizes[i]));
            reportFormalError(ergebnis, feld, Keys::zuKleineKontextnummer, text, ValidierungsModus::WERT_FEHLER,
                              false);
        }
        return false;
    }
    // Too-large findings are logged at info level, while too-small ones are not.
    if (indizes[0] > maxima[0]) {
        meldeMitId(ergebnis, feld, Keys::zuGrosseLfdNummer, 67, true);
        return false;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (indizes[i] <= maxima[i]) {
            continue;
        }
        if (i + 1 == n) {
            meldeMitId(ergebnis, feld, Keys::zuGrosseZeile, 69, true);
        } else if (reportFormalErrors_) {
            std::string text = fehlertext(82);
            ersetzeAlle(text, "<groupName>", rtpfad::bisZumSchraegstrich(pfadName, i + 2));
            ersetzeAlle(text, "<groupIndexSpecified>", zahl(indizes[i]));
            ersetzeAlle(text, "<maxGroupIndex>", zahl(maxima[i]));
            reportFormalError(ergebnis, feld, Keys::zuGrosseKontextnummer, text, ValidierungsModus::WERT_FEHLER,
                              true);
        }
        return false;
    }
    return true;
}

// Returns null for a name the metadata do not know, and that null is cached as well.
const FeldAuskunft* CheckCommand::feldAuskunft(const std::string& name) {
    // The generated metadata keep their descriptions by name for every run.
    if (metaIntern_ != nullptr) {
        if (const FeldAuskunft* gemerkt = metaIntern_->beschreibeFeld(name)) {
            return gemerkt;
        }
    }
    // The metadata describe a field the same way for each of its values.
    if (auskunftPlaetze_.empty()) {
        auskunftPlaetze_.assign(64, AuskunftPlatz{nullptr, nullptr});
    }
    // Open addressing with linear probing, keyed by the address of the name string and not its
    // contents. Only the same string object finds its entry again; an equal text elsewhere is
    // described anew. The table size stays a power of two, so masking picks the slot.
    const auto platzVon = [this](const std::string* n) {
        std::size_t h = reinterpret_cast<std::uintptr_t>(n);
        h = (h >> 4) * 0x9E3779B97F4A7C15ULL;
        const std::size_t maske = auskunftPlaetze_.size() - 1;
        std::size_t i = (h >> 20) & maske;
        while (auskunftPlaetze_[i].name != nullptr && auskunftPlaetze_[i].name != n) {
            i = (i + 1) & maske;
        }
        return i;
    };
    std::size_t i = platzVon(&name);
    if (auskunftPlaetze_[i].name == &name) {
        return auskunftPlaetze_[i].auskunft;
    }
    const FeldAuskunft* auskunft = beschreibe(name);
    // Keeps the table at most half full. With 64 slots, the 33rd entry gives 2 * 33 = 66 > 64, so
    // the table doubles to 128 and every entry is placed again.
    if (2 * (auskunftAnzahl_ + 1) > auskunftPlaetze_.size()) {
        std::vector<AuskunftPlatz> alt(auskunftPlaetze_.size() * 2, AuskunftPlatz{nullptr, nullptr});
        alt.swap(auskunftPlaetze_);
        for (const AuskunftPlatz& platz : alt) {
            if (platz.name != nullptr) {
                auskunftPlaetze_[platzVon(platz.name)] = platz;
            }
        }
        // After a rehash the slot found earlier no longer applies, so it is searched again.
        i = platzVon(&name);
    }
    auskunftPlaetze_[i] = AuskunftPlatz{&name, auskunft};
    ++auskunftAnzahl_;
    return auskunft;
}

// The entry is appended first so the internal metadata can fill it in place. An unknown name
// removes it again and yields null.
const FeldAuskunft* CheckCommand::beschreibe(const std::string& name) {
    auskuenfte_.emplace_back();
    FeldAuskunft& auskunft = auskuenfte_.back();
    if (metaIntern_ != nullptr && metaIntern_->beschreibeFeld(name, auskunft)) {
        return &auskunft;
    }
    if (!meta_->hasMetaFeld(name)) {
        auskuenfte_.pop_back();
        return nullptr;
    }
    // Resets the entry so the fallback starts from a default description, whatever the failed
    // internal lookup left in it.
    auskunft = FeldAuskunft();
    const std::string& uniqueName = meta_->getUniqueName(name);
    auskunft.uniqueName = &uniqueName;
    auskunft.pfadName = &meta_->getPfadName(uniqueName);
    auskunft.eigeneMaxIndices = meta_->getMaxIndicesFeld(uniqueName);
    // maxIndices points at the entry's own copy; internal descriptions may point elsewhere.
    auskunft.maxIndices = &auskunft.eigeneMaxIndices;
    auskunft.maxUsb = meta_->getMaxUsb(uniqueName);
    auskunft.format = meta_->getFormatDefinition(uniqueName);
    auskunft.ergaenze();
    return &auskunft;
}

// -2 stands for "no sub-area". A field whose maximum is -2 must not carry one (73). Any other
// field must carry one (72) that lies between 1 (70) and the maximum (71); e.g. maximum 3 with
// sub-area 4 gives 71. The highest maximum seen is kept even when the check fails.
bool CheckCommand::pruefeUsb(const IIdentifier& feld, int maximum, IErgebnis& ergebnis) {
    if (maximum > hoechstesUsbMaximum_) {
        hoechstesUsbMaximum_ = maximum;
    }
    const int usb = feld.getUsb();
    if (maximum == -2) {
        if (usb != -2) {
            meldeMitId(ergebnis, feld, Keys::usbAngegebenBeiMaxUsbNull, 73, true);
            return false;
        }
        return true;
    }
    if (usb == -2) {
        meldeMitId(ergebnis, feld, Keys::keinUsbAngegeben, 72, true);
        return false;
    }
    if (usb < 1) {
        meldeMitId(ergebnis, feld, Keys::zuKleinerUsb, 70, false);
        return false;
    }
    if (usb > maximum) {
        meldeMitId(ergebnis, feld, Keys::zuGrosserUsb, 71, true);
        return false;
    }
    return true;
}

// Converts the sub-area number to the internal numbering before marking, so the store sees the
// same identifier the rules later read.
void CheckCommand::markiereUngueltig(const RtInternalIdentifier& intern) {
    // Rules read the store with internal sub-area numbers.
    RtInternalIdentifier id = intern;
    id.setUsbIndex(store_.getRenumbering().toInternalUsb(intern));
    store_.markiereUngueltig(id);
}

// Mixes kopf with the path length, then the sub-area number and each index by xor and multiply. It
// finally folds high bits into low ones because callers keep only the low bits by masking. The
// indices may sit in the shared overflow vector, so they are read through daten.
std::size_t CheckCommand::Akzeptiert::hash(const WertSchluessel& schluessel) const {
    std::uint64_t h = (schluessel.kopf ^ schluessel.pfad->size()) * 0x9E3779B97F4A7C15ULL;
    h = (h ^ static_cast<std::uint32_t>(schluessel.usb)) * 0x100000001B3ULL;
    const int* ind = schluessel.daten(ueberlauf);
    for (std::uint32_t i = 0; i < schluessel.anzahl; ++i) {
        h = (h ^ static_cast<std::uint32_t>(ind[i])) * 0x100000001B3ULL;
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
}

// Called right after a value was appended to ausserReihe. Slots hold 1-based positions in
// ausserReihe, and 0 means empty. When entries exceed half the slots, the table is rebuilt to a
// power of two of at least 32 and at least four times the entries. For example, at 17 entries, 34
// > 32 gives 128 slots. All entries but the new one are placed again before the new one is added.
void CheckCommand::Akzeptiert::trageEin() {
    if (2 * ausserReihe.size() > plaetze.size()) {
        std::size_t anzahl = 32;
        while (anzahl < 4 * ausserReihe.size()) {
            anzahl *= 2;
        }
        plaetze.assign(anzahl, 0);
        for (std::size_t k = 0; k + 1 < ausserReihe.size(); ++k) {
            std::size_t i = hash(ausserReihe[k].schluessel) & (plaetze.size() - 1);
            while (plaetze[i] != 0) {
                i = (i + 1) & (plaetze.size() - 1);
            }
            plaetze[i] = static_cast<std::uint32_t>(k + 1);
        }
    }
    std::size_t i = hash(ausserReihe.back().schluessel) & (plaetze.size() - 1);
    while (plaetze[i] != 0) {
        i = (i + 1) & (plaetze.size() - 1);
    }
    plaetze[i] = static_cast<std::uint32_t>(ausserReihe.size());
}

std::vector<CheckCommand::AkzeptierterWert>* CheckCommand::Akzeptiert::platzFuer(const WertSchluessel& schluessel) {
    // The data hand their values over in the order of their keys, mostly.
    if (inReihe.empty() || vergleiche(inReihe.back().schluessel, schluessel, ueberlauf) < 0) {
        // Behind every value in order; a value out of order before it was smaller than one of them.
        return &inReihe;
    }
    // inReihe is sorted because only strictly larger keys are appended to it, so a binary search
    // finds an equal key there. A found key makes the value a duplicate, and null is returned.
    const std::vector<int>& u = ueberlauf;
    const auto stelle = std::partition_point(inReihe.begin(), inReihe.end(), [&](const AkzeptierterWert& w) {
        return vergleiche(w.schluessel, schluessel, u) < 0;
    });
    if (stelle != inReihe.end() && vergleiche(stelle->schluessel, schluessel, u) == 0) {
        return nullptr;
    }
    // Duplicates among out-of-order values are found through the hash slots, probing until an
    // empty slot is reached.
    if (!plaetze.empty()) {
        for (std::size_t i = hash(schluessel) & (plaetze.size() - 1); plaetze[i] != 0;
             i = (i + 1) & (plaetze.size() - 1)) {
            if (vergleiche(ausserReihe[plaetze[i] - 1].schluessel, schluessel, u) == 0) {
                return nullptr;
            }
        }
    }
    return &ausserReihe;
}

// Keeps the external sub-area number; callers that need internal numbering convert it themselves.
RtInternalIdentifier CheckCommand::internVon(const IIdentifier& feld, const FeldAuskunft& auskunft) {
    const std::vector<int>& indizes = feld.getIndizes();
    return RtInternalIdentifier(*auskunft.uniqueName, IndexVector(indizes.begin(), indizes.end()), feld.getUsb());
}

// A field value is keyed by its unique name, and a group value by its group path. The key holds a
// pointer to the path, so group paths are kept in akzeptiert.pfade for as long as the keys are
// used.
std::vector<CheckCommand::AkzeptierterWert>* CheckCommand::platzFuer(const IIdentifier& feld,
                                                                     const RtInternalIdentifier* gruppe,
                                                                     const FeldAuskunft* auskunft,
                                                                     Akzeptiert& akzeptiert,
                                                                     WertSchluessel& schluessel) {
    if (gruppe == nullptr) {
        const std::vector<int>& indizes = feld.getIndizes();
        schluessel = WertSchluessel::aus(*auskunft->uniqueName, feld.getUsb(), indizes.data(), indizes.size(),
                                         akzeptiert.ueberlauf);
    } else {
        auto gemerkt = akzeptiert.pfade.find(gruppe->getPath());
        if (gemerkt == akzeptiert.pfade.end()) {
            gemerkt = akzeptiert.pfade.insert(gruppe->getPath()).first;
        }
        const IndexVector& indices = gruppe->getIndices();
        schluessel = WertSchluessel::aus(*gemerkt, gruppe->getUsbIndex(), indices.data(), indices.size(),
                                         akzeptiert.ueberlauf);
    }
    return akzeptiert.platzFuer(schluessel);
}

// The record's feldId is set only when the data used the path name or the unique name as the
// field's id.
void CheckCommand::nimmAuf(const IIdentifier& feld, const RtInternalIdentifier* gruppe, const FeldAuskunft* auskunft,
                           const WertSchluessel& schluessel, const std::string& internerText,
                           std::uint32_t extern_, std::uint32_t intern, std::vector<AkzeptierterWert>& liste) {
    // A value of a described field is recorded present by the store as it takes the value over,
    // under the name the data gave it; any other through its external identifier.
    const std::string* feldId = nullptr;
    if (auskunft != nullptr && auskunft->indexFeldBekannt) {
        const std::string& text = feld.getFeldId();
        if (text == *auskunft->pfadName) {
            feldId = auskunft->pfadName;
        } else if (text == *auskunft->uniqueName) {
            feldId = auskunft->uniqueName;
        }
    }
    if (feldId == nullptr) {
        store_.addExternenIdentifier(feld);
    }
    // Fields or groups that have sub-areas (maximum not -2) register their internal text as an
    // index field with the renumbering.
    if (gruppe == nullptr ? auskunft->maxUsb != -2 : meta_->getMaxUsb(gruppe->getPath()) != -2) {
        store_.getRenumbering().registriereIndexfeld(gruppe == nullptr ? internVon(feld, *auskunft) : *gruppe,
                                                     internerText);
    }
    liste.push_back(AkzeptierterWert{schluessel, extern_, intern, auskunft, feldId});
}

// A key that was already accepted is dropped silently, and the first value kept. Equal external
// and internal texts are stored only once.
void CheckCommand::akzeptiere(const IIdentifier& feld, const RtInternalIdentifier* gruppe, std::string extern_,
                              std::string internerText, const FeldAuskunft* auskunft, Akzeptiert& akzeptiert) {
    WertSchluessel schluessel;
    std::vector<AkzeptierterWert>* liste = platzFuer(feld, gruppe, auskunft, akzeptiert, schluessel);
    if (liste == nullptr) {
        return;
    }
    const bool gleich = extern_ == internerText;
    const std::uint32_t e = store_.behalteText(std::move(extern_));
    const std::uint32_t i = gleich ? e : store_.behalteText(std::move(internerText));
    nimmAuf(feld, gruppe, auskunft, schluessel, store_.text(i), e, i, *liste);
    // trageEin reads the entry that nimmAuf just appended, so it must run afterwards.
    if (liste == &akzeptiert.ausserReihe) {
        akzeptiert.trageEin();
    }
}

// A field without content is kept with the text "X" as both external and internal text. That text
// is stored once per check and shared by all such values.
void CheckCommand::akzeptiereOhneInhalt(const IIdentifier& feld, const FeldAuskunft& auskunft,
                                        Akzeptiert& akzeptiert) {
    WertSchluessel schluessel;
    std::vector<AkzeptierterWert>* liste = platzFuer(feld, nullptr, &auskunft, akzeptiert, schluessel);
    if (liste == nullptr) {
        return;
    }
    if (akzeptiert.xText == Akzeptiert::kKeinText) {
        akzeptiert.xText = store_.behalteText("X");
    }
    const std::uint32_t x = akzeptiert.xText;
    nimmAuf(feld, nullptr, &auskunft, schluessel, store_.text(x), x, x, *liste);
    if (liste == &akzeptiert.ausserReihe) {
        akzeptiert.trageEin();
    }
}

// A value that fails any test is marked invalid in the store and not accepted. A format hint
// answer still accepts the value and raises testNummernAnzahl_.
void CheckCommand::pruefeWert(const IIdentifier& feld, const FeldAuskunft& auskunft,
                              const FeldWerteIteratorWrapper& werte, Akzeptiert& akzeptiert, IErgebnis& ergebnis) {
    const IFormatDefinition* format = auskunft.format;
    if (auskunft.ohneInhalt) {
        akzeptiereOhneInhalt(feld, auskunft, akzeptiert);
        return;
    }
    const IDaten& daten = *store_.getDaten();
    std::string wert = werte.wert();
    // Code points are never more than bytes, so only long texts need counting.
    if (wert.size() >= kMaxWertLaenge && (!meta_->isEncodingUTF8() || utf8Laenge(wert) >= kMaxWertLaenge)) {
        meldeMitId(ergebnis, feld, Keys::wertZuLang, 75, true);
        markiereUngueltig(internVon(feld, auskunft));
        return;
    }
    // Each "\r\n" becomes "\n" before any further test. A lone "\r" stays and goes through the
    // character test.
    if (wert.find('\r') != std::string::npos) {
        ersetzeAlle(wert, "\r\n", "\n");
    }

    // Enumerations take display texts when the representation converts them, so their
    // characters are not tested.
    int antwort = FORMAT_FEHLER_GEMELDET;
    // The tests run in order, and the first failure is the only one reported. For example, " 12"
    // passes the character test and fails on the leading blank (76).
    if (wert.empty()) {
        meldeMitId(ergebnis, feld, Keys::feldLeer, 74, true);
    } else if (!(auskunft.enumeration && darstellung_.isKonvertiereEnumerationen()) &&
               !legalChars_->isLegal(wert)) {
        meldeMitId(ergebnis, feld, Keys::ZeichenNichtImZeichensatz, 79, true);
    } else if (istBlank(wert.front())) {
        meldeMitId(ergebnis, feld, Keys::fuehrendesBlank, 76, true);
    } else if (istBlank(wert.back())) {
        meldeMitId(ergebnis, feld, Keys::nachfolgendesBlank, 77, true);
    } else if (format == nullptr) {
        antwort = FORMAT_GUELTIG;  // a field without format accepts any value
    } else {
        const FormatPruefKontext kontext(wert, feld, ergebnis, !reportFormalErrors_, darstellung_,
                                         defdatenSteuernummer_, logger_, daten, meta_->isQuelldatenart(),
                                         meta_->isEncodingUTF8());
        antwort = format->check(kontext, *meta_);
    }

    if (antwort == FORMAT_FEHLER_GEMELDET) {
        markiereUngueltig(internVon(feld, auskunft));
        return;
    }
    if (antwort == FORMAT_HINWEIS_GEMELDET) {
        ++testNummernAnzahl_;
    }
    // The internal text is the format's conversion of the value; without a format it is the value
    // as given.
    std::string internerText =
        format != nullptr ? format->convert(wert, darstellung_, false, defdatenSteuernummer_) : wert;
    akzeptiere(feld, nullptr, std::move(wert), std::move(internerText), &auskunft, akzeptiert);
}

// Where the path is a uniquely known field name, its path name is used to form the parent. Callers
// stop climbing when the result is empty.
boost::optional<RtInternalIdentifier> CheckCommand::gruppeUeber(const RtInternalIdentifier& id) const {
    const std::string& pfad = id.getPath();
    if (meta_->hasMetaFeldEindeutig(pfad)) {
        return id.parent(meta_->getPfadName(pfad));
    }
    return id.parent(pfad);
}

// The data must be attached before this is called. Field descriptions are rebuilt for every call.
int CheckCommand::checkFormal(const std::set<RtInternalIdentifier>* relevante, IErgebnis& caller) {
    ZaehlendesErgebnis ergebnis(caller);
    if (logger_.isDebugEnabled()) {
        logger_.debug("Starte die formale Pruefung");
    }
    const ValidationLogger::Zeitpunkt start = logger_.startTimer();
    const bool eindeutig = meta_->isFeldnamenEindeutig();

    // Relevance of a partial check, by path.
    Relevanz relevanz;
    // Where names are not unique, every enclosing group of a relevant identifier becomes relevant
    // too. Climbing stops at the first group already in the set, so shared ancestors are walked
    // once.
    if (relevante != nullptr) {
        std::set<RtInternalIdentifier> erweitert = *relevante;
        if (!eindeutig) {
            for (const RtInternalIdentifier& id : *relevante) {
                for (auto gruppe = gruppeUeber(id); gruppe && erweitert.insert(*gruppe).second;
                     gruppe = gruppeUeber(*gruppe)) {
                }
            }
        }
        for (const RtInternalIdentifier& id : erweitert) {
            relevanz[id.getPath()].insert(id);
        }
    }
    // Matches exactly or by a pattern identifier's matches; without a restriction everything is
    // relevant.
    const auto istRelevant = [&](const RtInternalIdentifier& id) {
        if (relevante == nullptr) {
            return true;
        }
        const auto eintrag = relevanz.find(id.getPath());
        if (eintrag == relevanz.end()) {
            return false;
        }
        if (eintrag->second.count(id) > 0) {
            return true;
        }
        for (const RtInternalIdentifier& muster : eintrag->second) {
            if (muster.matches(id)) {
                return true;
            }
        }
        return false;
    };

    IDaten* daten = store_.getDaten();
    if (daten == nullptr) {
        throw std::invalid_argument("Die formale Pruefung braucht Daten.");
    }
    // inReihe takes values that arrive with ascending keys, and ausserReihe takes all others.
    Akzeptiert akzeptiert;
    akzeptiert.inReihe.reserve(64);
    akzeptiert.ausserReihe.reserve(32);
    // The descriptions are needed only while this check runs.
    auskunftPlaetze_.clear();
    // Cached descriptions point into the previous run's entries, so both are cleared together.
    auskunftAnzahl_ = 0;
    auskuenfte_.clear();
    // One block's values are traced whole or not at all.
    const bool trace = logger_.isTraceEnabled();
    FeldWerteIteratorWrapper werte(logger_.getLogger(), daten->getIterator());
    for (; werte.hasNext(); werte.next()) {
        const IIdentifier& feld = *werte.current();
        const std::string& text = feld.getFeldId();
        // Looked up by the data's own id string object, so a repeated id hits the address-keyed
        // cache.
        const FeldAuskunft* auskunft = feldAuskunft(text);
        if (auskunft == nullptr) {
            // Where names are not unique, a group instance with a valid index list and a non-empty
            // value is accepted under its group key. Any other unknown name is kept for reporting
            // after the walk.
            if (!eindeutig && meta_->hasMetaContainer(text)) {
                // A group instance that carries a value itself.
                if (pruefeIndizes(feld, text, meta_->getMaxIndicesContainer(text), ergebnis)) {
                    const std::string wert = daten->getWert(feld);
                    if (!wert.empty()) {
                        const RtInternalIdentifier gruppe = toRtInternalIdentifier(feld, *meta_);
                        akzeptiere(feld, &gruppe, wert, wert, nullptr, akzeptiert);
                    }
                }
            } else {
                store_.addUnbekanntesFeld(feld);
            }
            continue;
        }
        // Index and sub-area failures skip the field entirely; the value is not tested or marked
        // invalid.
        if (!pruefeIndizes(feld, *auskunft->pfadName, *auskunft->maxIndices, ergebnis) ||
            !pruefeUsb(feld, auskunft->maxUsb, ergebnis)) {
            continue;
        }
        if (trace) {
            logger_.trace("Field == " + daten->getFeldname(feld));
        }
        // Only relevant values are tested and accepted; the rest are skipped without a finding.
        if (relevante == nullptr || istRelevant(internVon(feld, *auskunft))) {
            pruefeWert(feld, *auskunft, werte, akzeptiert, ergebnis);
        }
    }

    const std::vector<int>& ueberlauf = akzeptiert.ueberlauf;
    const auto identifier = [&ueberlauf](const WertSchluessel& s) {
        const int* ind = s.daten(ueberlauf);
        return RtInternalIdentifier(*s.pfad, IndexVector(ind, ind + s.anzahl), s.usb);
    };
    const auto kleiner = [&akzeptiert](const AkzeptierterWert& a, const AkzeptierterWert& b) {
        return akzeptiert.kleiner(a, b);
    };
    std::vector<AkzeptierterWert>& inReihe = akzeptiert.inReihe;
    std::vector<AkzeptierterWert>& ausserReihe = akzeptiert.ausserReihe;
    // inReihe is already sorted, so sorting ausserReihe is enough for the merge below.
    std::sort(ausserReihe.begin(), ausserReihe.end(), kleiner);
    // Enclosing group instances count as present values where field names are not unique.
    if (!eindeutig) {
        // Gathers the identifiers of all accepted values. For each relevant value, it then climbs
        // to its enclosing groups, stopping at the first one that already holds a value or was
        // already added. Each missing group gets an entry with the text "X".
        std::vector<AkzeptierterWert> alle;
        alle.reserve(inReihe.size() + ausserReihe.size());
        std::merge(inReihe.begin(), inReihe.end(), ausserReihe.begin(), ausserReihe.end(), std::back_inserter(alle),
                   kleiner);
        ausserReihe.clear();
        std::set<RtInternalIdentifier> vorhanden;
        for (const AkzeptierterWert& wert : alle) {
            vorhanden.insert(identifier(wert.schluessel));
        }
        std::set<RtInternalIdentifier> gruppen;
        for (const AkzeptierterWert& wert : alle) {
            const RtInternalIdentifier id = identifier(wert.schluessel);
            if (!istRelevant(id)) {
                continue;
            }
            for (auto gruppe = gruppeUeber(id); gruppe && vorhanden.count(*gruppe) == 0 && gruppen.insert(*gruppe).second;
                 gruppe = gruppeUeber(*gruppe)) {
            }
        }
        if (!gruppen.empty() && akzeptiert.xText == Akzeptiert::kKeinText) {
            akzeptiert.xText = store_.behalteText("X");
        }
        for (const RtInternalIdentifier& gruppe : gruppen) {
            const auto gemerkt = akzeptiert.pfade.insert(gruppe.getPath()).first;
            const IndexVector& indices = gruppe.getIndices();
            alle.push_back(AkzeptierterWert{WertSchluessel::aus(*gemerkt, gruppe.getUsbIndex(), indices.data(),
                                                                indices.size(), akzeptiert.ueberlauf),
                                            akzeptiert.xText, akzeptiert.xText, nullptr, nullptr});
        }
        // Every key is there once.
        std::sort(alle.begin(), alle.end(), kleiner);
        // The full sorted list replaces inReihe, and ausserReihe stays empty.
        inReihe.swap(alle);
    }
    // Handed over in order (the values that came out of order merged in).
    store_.reserviere(inReihe.size() + ausserReihe.size());
    // Merges the two sorted lists on the fly so the store receives every value in key order.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < inReihe.size() || j < ausserReihe.size()) {
        const AkzeptierterWert& wert = j == ausserReihe.size() || (i < inReihe.size() && kleiner(inReihe[i], ausserReihe[j]))
                                           ? inReihe[i++]
                                           : ausserReihe[j++];
        const WertSchluessel& s = wert.schluessel;
        if (wert.feld != nullptr) {
            int usb = s.usb;
            // Sub-area numbers 0 and -2 pass unchanged; others are translated to the internal
            // numbering.
            if (usb != 0 && usb != -2) {
                usb = store_.getRenumbering().toInternalUsb(identifier(s));
            }
            store_.addAkzeptiertenWert(s, ueberlauf, usb, wert.extern_, wert.intern, *wert.feld, wert.feldId);
        } else {
            RtInternalIdentifier id = identifier(s);
            id.setUsbIndex(store_.getRenumbering().toInternalUsb(id));
            store_.addWert(id, wert.extern_, wert.intern);
        }
    }
    // Swapping with empty vectors releases the memory, which clear would keep.
    std::vector<AkzeptierterWert>().swap(inReihe);
    std::vector<AkzeptierterWert>().swap(ausserReihe);
    // External identifiers and index fields are completed only after all values are in the store.
    store_.uebernehmeExterneIdentifier();
    store_.ergaenzeIndexfelder();

    for (const auto& unbekannt : store_.getUnbekannteFelder()) {
        const RtExternalIdentifier& erstes = unbekannt.second;
        if (meta_->isUnbeschriebenesFeld(unbekannt.first)) {
            // A field of the data kind that its incomplete table leaves undescribed: kept,
            // checked for nothing, and only pointed out where the declaration first holds it.
            meldeHinweisMitId(ergebnis, erstes, Keys::feldUnbekannt, 78);
        } else {
            // The error names the field with every index set to 0 and a sub-area of 0, or -2 when
            // it had none. For example, a first occurrence with indices [2, 3] and sub-area 5 is
            // reported as [0, 0] and 0.
            const RtExternalIdentifier feld(unbekannt.first, std::vector<int>(erstes.getIndizes().size(), 0),
                                            erstes.getUsb() == -2 ? -2 : 0);
            meldeMitId(ergebnis, feld, Keys::feldUnbekannt, 78, true);
        }
    }
    logger_.logElapsed("Die formale Pruefung benoetigt ", start);
    // Counts every finding of this call, hints included, whether or not the sink accepted it.
    return ergebnis.anzahl;
}

} // namespace varnokrules_35_0

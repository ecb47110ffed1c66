/*
 * Turns rule outcomes into findings for the result and the log. Messages get their $...$
 * placeholders filled against the current iteration point, and the finding's field identifier is
 * derived from that point. melde then resolves the rule's referenced fields and adds an error or a
 * hint. The controller also builds the level mask for partial checks, evaluates application
 * conditions and reports formal errors through the run's command. Every report reads the current
 * rule through regelPfad_ and the rule kind through regelArt_.
 */
#include "runtime/MainValidatorController.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <locale>
#include <sstream>

#include "formats/FormalerFehlerReport.h"
#include "formats/IFormatDefinition.h"
#include "formats/Matcher.h"
#include "formats/Pattern.h"
#include "formats/UniversalStringTranscoder.h"
#include "metadata/IMetaDataValidierung.h"
#include "runtime/CheckCommand.h"
#include "runtime/Exceptions.h"
#include "runtime/FieldValueStore.h"
#include "runtime/IDaten.h"
#include "runtime/IErgebnis.h"
#include "runtime/ILogger.h"
#include "runtime/IterationState.h"
#include "runtime/RtExternalIdentifier.h"
#include "runtime/RtIdentifierTemplate.h"
#include "runtime/ValidierungsModus.h"
#include "runtime/ZRVString.h"

namespace varnokrules_35_0 {

namespace {

// Held as UTF-8; transcoded with the whole message when the data are not.
const char kAuswertungsfehler[] = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";
const char kPersonA[] = "steuerpflichtige Person/Ehemann/Person A";
const char kPersonB[] = "Ehefrau/Person B";

std::string zahl(long long n) { return std::to_string(n); }

// Only spaces are trimmed, not tabs; an all-space text gives an empty string.
std::string getrimmt(const std::string& text) {
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) {
        return std::string();
    }
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

bool nurZiffern(const std::string& text, std::size_t ab) {
    // False for an empty tail, so "#" alone is no level number.
    return ab < text.size() &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(ab), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// A run of digits as a number; saturates far above any index, so that an
// absurd placeholder cannot overflow.
long long alsZahl(const std::string& ziffern) {
    long long n = 0;
    for (char c : ziffern) {
        // The cap is applied at every digit, so a 20-digit run stays at 1000000000000 instead of
        // wrapping.
        n = std::min<long long>(n * 10 + (c - '0'), 1000000000000LL);
    }
    return n;
}

// "#<digits>+<digits>" or "#<digits>-<digits>", compiled once per process and mode.
bool istVersatz(const std::string& platzhalter, bool utf8) {
    // An ASCII placeholder is read directly; any other text goes through the pattern.
    const auto ziffern = [&](std::size_t ab) {
        std::size_t i = ab;
        while (i < platzhalter.size() && platzhalter[i] >= '0' && platzhalter[i] <= '9') {
            ++i;
        }
        return i;
    };
    if (std::all_of(platzhalter.begin(), platzhalter.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        if (platzhalter.empty() || platzhalter[0] != '#') {
            return false;
        }
        const std::size_t zeichen = ziffern(1);
        // zeichen == 1 means no digits follow '#', and the sign must come right after them; e.g.
        // "#2+1" gives zeichen 2 and ende 4, equal to the size.
        if (zeichen == 1 || zeichen >= platzhalter.size() || (platzhalter[zeichen] != '+' && platzhalter[zeichen] != '-')) {
            return false;
        }
        const std::size_t ende = ziffern(zeichen + 1);
        return ende > zeichen + 1 && ende == platzhalter.size();
    }
    // Compiled once per encoding mode, on first use.
    static const Pattern bytes("#\\d+[+-]\\d+", false);
    static const Pattern utf("#\\d+[+-]\\d+", true);
    Matcher matcher(utf8 ? utf : bytes, platzhalter);
    return matcher.matches();
}

int ebene(const IterationState& point, std::size_t level, const std::string& platzhalter) {
    const IndexVector& werte = point.getValues();
    // Reported as a runtime_error, which fillPlaceholders passes on unchanged.
    if (level >= werte.size()) {
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Platzhalter '" + platzhalter + "' braucht die Ebene " +
                                 zahl(static_cast<long long>(level)) + ", der Iterationspunkt hat " +
                                 zahl(static_cast<long long>(werte.size())) + " Ebenen.");
    }
    return werte[level];
}

// The message in ISO-8859-15. A text that cannot be transcoded as a whole
// (the error's own text may hold any bytes) keeps its error text as it is.
std::string alsIso(const std::string& text, const char* fehlertext) {
    try {
        const UniversalStringTranscoder transcoder;
        try {
            // If the whole text fails, only the fixed prefix is transcoded and the raw error text
            // is appended. If even that fails, or the transcoder cannot be built, the untranscoded
            // text is returned.
            return transcoder.transcode(text);
        } catch (const std::exception&) {
            return transcoder.transcode(kAuswertungsfehler) + fehlertext;
        }
    } catch (const std::exception&) {
        return text;
    }
}

} // namespace

// The maximum-index and row pointers refer into the store, so the store must outlive the
// controller; regelPfad_ starts out pointing at the controller's own rule path.
MainValidatorController::MainValidatorController(IErgebnis* ergebnis, FieldValueStore* store, ValidationLogger* logger,
                                                 ValidierungsModus* modus, IMetaDataValidierung* meta,
                                                 CheckCommand* command)
    : RuntimeController(meta, ergebnis, logger, modus, store), maxIndexJeEbene_(&store->maxIndexJeEbene()),
      maxZeile_(&store->maxZeileStelle()), gehaltenePfade_(store->gemerktePfadWoerter()),
      regelPfad_(&eigenerRegelPfad_), keepIterationUsb_(0), regelArt_(0), command_(command) {}

MainValidatorController::~MainValidatorController() = default;

const ZRVString& MainValidatorController::ungueltigerText() {
    // Built once as function-local statics; the two texts differ only in which of the two flags is
    // set.
    static const ZRVString text(std::string(), false, true);
    return text;
}

const ZRVString& MainValidatorController::leererText() {
    static const ZRVString text(std::string(), true, false);
    return text;
}

void MainValidatorController::ruleNotEvaluated(const std::string& text) {
    logger_->logRuleNotEvaluated(*regelPfad_, text);
}

bool MainValidatorController::checkUsbIndexFields() {
    if (store_->getRenumbering().sindIndexfelderKorrekt()) return true;
    ruleNotEvaluated("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
    return false;
}

void MainValidatorController::ruleChecked() const { logger_->logRuleChecked(*regelPfad_); }

RtInternalIdentifier MainValidatorController::findingIdentifier(const std::string& fieldId,
                                                                const IterationState& point) const {
    std::string pfad = fieldId;
    // A path starting with '/' that the metadata knows is replaced by its unique name before the
    // level lookup.
    if (!pfad.empty() && pfad[0] == '/' && meta_->hasMetaFeld(pfad)) {
        pfad = meta_->getUniqueName(pfad);
    }
    const IndexVector& werte = point.getValues();
    // Without field metadata the level count is the point's depth minus the sub-area level; a
    // known field uses its own number of index levels instead.
    std::size_t ebenen = werte.empty() ? 0 : werte.size() - 1;
    if (meta_->hasMetaFeldEindeutig(pfad)) {
        ebenen = meta_->getMaxIndicesFeld(pfad).size();
    }
    // Every level of the field takes the point's value; a level the point
    // does not have cannot be determined.
    IndexVector indizes(ebenen, -5);
    // Point level k + 1 fills field level k, because point level 0 is the sub-area; e.g. point
    // {3,2,5} for a three-level field gives {2,5,-5}.
    for (std::size_t k = 0; k < ebenen && k + 1 < werte.size(); ++k) {
        indizes[k] = werte[k + 1];
    }
    // A point without levels gives sub-area -2.
    return RtInternalIdentifier(std::move(pfad), std::move(indizes), werte.empty() ? -2 : werte[0]);
}

RtInternalIdentifier MainValidatorController::templateIdentifier(const std::string& text,
                                                                 const IterationState& point) const {
    RtInternalIdentifier id = RtIdentifierTemplate::parse(text).toIdentifier(point);
    const std::string& pfad = id.getPath();
    if (!pfad.empty() && pfad[0] == '/' && meta_->hasMetaFeld(pfad)) {
        return RtInternalIdentifier(meta_->getUniqueName(pfad), id.getIndices(), id.getUsbIndex(), id.getAttribute(),
                                    id.getSemanticIndex());
    }
    return id;
}

void MainValidatorController::melde(const RtInternalIdentifier& feld, const IterationState& point,
                                    const std::string& ruleNumber, const std::string& text) {
    RtExternalIdentifier extern_ = store_->toExternal(feld);
    // Unless keepIterationUsb_ is set, the point's sub-area replaces the one produced by the
    // store's conversion.
    if (keepIterationUsb_ == 0) {
        const IndexVector& werte = point.getValues();
        extern_.setUsb(werte.empty() ? -2 : werte[0]);
    }
    ExternalIdentifierSet referenziert;
    const ExternalIdentifierSet leer;
    ExternalIdentifierSet unbestimmt;
    // Each referenced field of the current rule is resolved against the same point. Fields left
    // with a -5 index go into the undetermined set as well.
    for (const RtInternalIdentifier* referenz : meta_->getReferenzierteFeldIdentifier(*regelPfad_)) {
        if (referenz == nullptr) {
            continue;
        }
        RtExternalIdentifier aufgeloest =
            store_->toExternal(RtIdentifierTemplate::fromIdentifier(*referenz).toIdentifier(point));
        const std::vector<int>& indizes = aufgeloest.getIndizes();
        if (std::find(indizes.begin(), indizes.end(), -5) != indizes.end()) {
            unbestimmt.insert(aufgeloest);
        }
        referenziert.insert(std::move(aufgeloest));
    }
    // A non-zero rule kind files the finding as a hint and zero as an error; both use WERT_FEHLER
    // and pass an empty third set.
    const bool hinweis = regelArt_ != 0;
    if (logger_->isDebugEnabled()) {
        logger_->debug(hinweis ? "Fuege Hinweis ein" : "Fuege Fehler ein");
    }
    if (hinweis) {
        ergebnis_->addHinweis(*regelPfad_, ruleNumber, extern_, text, ValidierungsModus::WERT_FEHLER, referenziert,
                              leer, unbestimmt);
    } else {
        ergebnis_->addFehler(*regelPfad_, ruleNumber, extern_, text, ValidierungsModus::WERT_FEHLER, referenziert,
                             leer, unbestimmt);
    }
    logger_->logRuleFires(*regelPfad_, extern_, store_->getDaten());
}

void MainValidatorController::reportFinding(const std::string& fieldId, const IterationState& point,
                                            const std::string& ruleNumber, const std::string& message) {
    // Placeholder faults thrown here propagate to the caller; unlike reportEvaluationException,
    // nothing is caught.
    const std::string text = fillPlaceholders(point, message);
    melde(findingIdentifier(fieldId, point), point, ruleNumber, text);
}

void MainValidatorController::reportEvaluationException(const std::string& fieldId, const IterationState& point,
                                                        const std::string& ruleNumber,
                                                        const std::runtime_error& fehler) {
    std::string text = std::string(kAuswertungsfehler) + fehler.what();
    // Converted to ISO-8859-15 before placeholders are filled whenever the data are not UTF-8.
    if (!meta_->isEncodingUTF8()) {
        text = alsIso(text, fehler.what());
    }
    std::string gefuellt;
    try {
        gefuellt = fillPlaceholders(point, text);
    } catch (const std::exception&) {
        // The error text is no message of the rule base; a "$" in it need not open a placeholder.
        gefuellt = text;
    }
    melde(findingIdentifier(fieldId, point), point, ruleNumber, gefuellt);
}

std::string MainValidatorController::fillPlaceholders(const IterationState& point, const std::string& message) const {
    // Without a '$' there is no placeholder and the message is returned as it is.
    if (message.find('$') == std::string::npos) {
        return message;
    }
    std::string ergebnis;
    ergebnis.reserve(message.size());
    std::size_t anfang = 0;
    // Pieces between '$' signs alternate between literal text and placeholder, starting with
    // literal text. E.g. "A $#0$ B" yields "A ", then the placeholder "#0", then " B". An
    // unmatched final '$' makes the rest of the message a placeholder.
    bool platzhalter = false;
    while (true) {
        const std::size_t ende = message.find('$', anfang);
        const std::string teil =
            message.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        if (!platzhalter) {
            ergebnis += teil;
        } else {
            try {
                ergebnis += resolvePlaceholder(point, teil);
            } catch (const std::runtime_error&) {
                throw;
            } catch (const std::exception& e) {
                // Malformed templates and unknown names are faults of the generated
                // rule; as runtime errors they end only that rule.
                throw std::runtime_error("Fehlerhafte Codeerzeugung: Platzhalter '" + teil +
                                         "' ist nicht auswertbar: " + e.what());
            }
        }
        if (ende == std::string::npos) {
            break;
        }
        anfang = ende + 1;
        platzhalter = !platzhalter;
    }
    return ergebnis;
}

std::string MainValidatorController::resolvePlaceholder(const IterationState& point, const std::string& roh) const {
    if (roh.empty()) {
        // An empty placeholder comes from "$$" and stands for a literal dollar sign.
        return "$";
    }
    const std::string p = getrimmt(roh);
    if (p == "#LfdNr.AnlageNBez") {
        // The person designation is chosen by point level 1.
        switch (ebene(point, 1, p)) {
        case 1:
            return kPersonA;
        case 2:
            return kPersonB;
        default:
            return std::string();  // only the two persons of a joint declaration have a designation
        }
    }
    if (p == "#Usb") {
        // The point's sub-area number is turned into its external text by the store's renumbering.
        return store_->getRenumbering().externeNummerText(ebene(point, 0, p));
    }
    if (!p.empty() && p[0] == '#') {
        // An offset adds to the innermost point value, and the digits before the sign are not
        // used. E.g. on point {3,4,7}, "#1+2" gives 9; a negative result is written as "0".
        if (istVersatz(p, meta_->isEncodingUTF8())) {
            const std::size_t zeichen = p.find_first_of("+-", 1);
            const long long versatz = alsZahl(p.substr(zeichen + 1));
            const IndexVector& werte = point.getValues();
            if (werte.empty()) {
                ebene(point, 0, p);  // throws
            }
            const long long wert = werte.back() + (p[zeichen] == '-' ? -versatz : versatz);
            return wert < 0 ? "0" : zahl(wert);
        }
        if (nurZiffern(p, 1)) {
            // "#n" names point level n + 1, skipping the sub-area level; e.g. "#0" on point
            // {3,4,7} gives 4.
            const long long level = alsZahl(p.substr(1)) + 1;
            return zahl(ebene(point, static_cast<std::size_t>(level), p));
        }
        // Anything else after '#' is a field template, and the last index after semantic
        // resolution is shown, or "?" when it is -5.
        const RtInternalIdentifier id = store_->resolveSemanticIndex(templateIdentifier(p.substr(1), point));
        if (id.getIndices().empty()) {
            throw std::runtime_error("Fehlerhafte Codeerzeugung: Platzhalter '" + p + "' nennt ein Feld ohne Index.");
        }
        const int letzter = id.getIndices().back();
        return letzter == -5 ? "?" : zahl(letzter);
    }
    static const std::string kWert = ".Wert";
    // "<template>.Wert" shows the field's external value, or the format's example text when that
    // value is empty.
    if (p.size() > kWert.size() && p.compare(p.size() - kWert.size(), kWert.size(), kWert) == 0) {
        const RtInternalIdentifier id = templateIdentifier(p.substr(0, p.size() - kWert.size()), point);
        const std::string& wert = store_->getExternerWert(id);
        if (!wert.empty()) {
            return wert;
        }
        const IFormatDefinition* format = meta_->getFormatDefinition(id.getPath());
        return format != nullptr ? format->getBeispielText(*meta_, modus_->getDarstellungsInformation())
                                 : std::string();
    }
    // A template containing "->" shows the store's value of that field.
    if (p.find("->") != std::string::npos) {
        return store_->getWert(templateIdentifier(p, point));
    }
    // Any other placeholder is shown as the field's name from the data, wrapped in '$'; without
    // data the field id is used.
    const RtInternalIdentifier id = templateIdentifier(p, point);
    RtExternalIdentifier extern_ = store_->toExternal(id);
    if (keepIterationUsb_ == 0) {
        extern_.setUsb(id.getUsbIndex());
    }
    const IDaten* daten = store_->getDaten();
    return "$" + (daten != nullptr ? daten->getFeldname(extern_) : extern_.getFeldId()) + "$";
}

void MainValidatorController::preparePartialCheck() {
    const std::set<RtInternalIdentifier>& relevante = store_->getTeilpruefungsIdentifier();
    // At least two levels; a path without field metadata counts one level more than its indices.
    std::size_t ebenen = 2;
    for (const RtInternalIdentifier& id : relevante) {
        const std::size_t n = id.getIndices().size() + (meta_->hasMetaFeldEindeutig(id.getPath()) ? 0 : 1);
        ebenen = std::max(ebenen, n);
    }
    levelMask_.clear();
    // Bit 0 is the sub-area, bits 1 to ebenen - 1 the index levels and the last bit the row. Every
    // bit starts set, and relevant identifiers clear them.
    levelMask_.resize(ebenen + 1, true);
    for (const RtInternalIdentifier& id : relevante) {
        const std::string& pfad = id.getPath();
        const bool feld = meta_->hasMetaFeldEindeutig(pfad);
        const std::vector<long> maxima = feld ? meta_->getMaxIndicesFeld(pfad) : meta_->getMaxIndicesContainer(pfad);
        const IndexVector& indizes = id.getIndices();
        // A field's last index is its row, which is handled separately below.
        const std::size_t bis = feld && !indizes.empty() ? indizes.size() - 1 : indizes.size();
        for (std::size_t k = 0; k < bis && k < maxima.size(); ++k) {
            // A level is cleared only when it can repeat (maximum above 1) and the identifier
            // gives a non-zero index there.
            if (levelMask_.test(k + 1) && maxima[k] > 1 && indizes[k] != 0) {
                levelMask_.reset(k + 1);
            }
        }
        if (feld && !indizes.empty() && meta_->getMaxZeile(pfad) > 1 && indizes.back() != 0) {
            levelMask_.reset(levelMask_.size() - 1);
        }
        // A non-zero sub-area index clears bit 0, unless the path's maximum sub-area is -2.
        if (id.getUsbIndex() != 0 && meta_->getMaxUsb(pfad) != -2) {
            levelMask_.reset(0);
        }
    }
    store_->setTeilpruefungVorbereitet(true);
}

int MainValidatorController::evaluateApplikationsBed(const std::string& name, const RtInternalIdentifier& identifier) {
    const RtExternalIdentifier extern_ = store_->toExternal(identifier);
    const auto ausnahme = [this](const std::string& text) {
        return ValidatorException(meta_->getAnwendung(), meta_->isVZbasiert() ? meta_->getVZ() : meta_->getAppVersion(),
                                  meta_->getDatenart(), text);
    };
    IApplikationsBed* bedingung = store_->getApplikationsBedingung(name);
    if (bedingung == nullptr) {
        throw ausnahme("Applikationsbedingung '" + name + "' für Regel '" + *regelPfad_ + "' fehlt");
    }
    // An empty level mask passes this empty set instead of the store's relevant identifiers;
    // preparePartialCheck always leaves the mask non-empty.
    static const IIdentifierSet keine;
    IIdentifierSet vorhandene;
    store_->collectExterneIdentifier(vorhandene);
    std::string text;
    try {
        const bool gilt = bedingung->evaluate(store_->getDaten(), extern_,
                                              levelMask_.empty() ? keine : store_->getRelevanteIdentifier(),
                                              vorhandene, logger_->getLogger());
        // 0 when the condition holds and 2 otherwise; any exception from the condition is logged
        // and turned into a ValidatorException.
        return gilt ? 0 : 2;
    } catch (const std::exception& e) {
        text = "Applikationsbedingung '" + name + "' in Regel '" + *regelPfad_ + "' wirft Exception: '" + e.what() +
               "'.";
    } catch (...) {
        text = "Applikationsbedingung '" + name + "' in Regel '" + *regelPfad_ + "' wirft unbekannte Exception";
    }
    if (logger_->isErrorEnabled()) {
        logger_->error(text);
    }
    throw ausnahme(text);
}

void MainValidatorController::reportFormalError(const std::string& fieldId, const IterationState& point,
                                                const std::string& key, int fehlerId, int kategorie) {
    // Formal errors go through the run's command, so a controller built without one cannot report
    // them.
    if (command_ == nullptr) {
        throw std::invalid_argument("Formale Fehler von Regeln brauchen das Kommando des Laufs.");
    }
    const RtInternalIdentifier intern = findingIdentifier(fieldId, point);
    const RtExternalIdentifier extern_ = store_->toExternal(intern);
    const std::string meldung = getFormalerFehlertext(fehlerId, meta_->isQuelldatenart(), meta_->isEncodingUTF8());
    command_->reportFormalError(*ergebnis_, extern_, key, meldung, kategorie, true);
    store_->markiereUngueltig(intern);
}

} // namespace varnokrules_35_0

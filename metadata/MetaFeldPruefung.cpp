// The operations of a field that run its format: value check, conversion between the caller's
// representation and the internal form, and lengths in a representation. Each builds a small
// run of its own (result facade, in-memory data, silent logger) on the stack.

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/replace.hpp>

#include "formats/FormatDefinitionDatum.h"
#include "formats/FormatDefinitionDatumBereich.h"
#include "formats/FormatDefinitionString.h"
#include "formats/FormatPruefKontext.h"
#include "formats/IFormatDefinition.h"
#include "formats/Utf8CodePoints.h"
#include "metadata/DatenImpl.h"
#include "metadata/ErgebnisFacade.h"
#include "metadata/LoggerImpl.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/MetaFeld.h"
#include "metadata/MetaSchluessel.h"
#include "metadata/ValidType.h"
#include "metadata/WertDarstellung.h"
#include "metadata/WertTransformation.h"
#include "runtime/DarstellungsInformation.h"
#include "runtime/Exceptions.h"
#include "runtime/RtExternalIdentifier.h"
#include "runtime/ValidationLogger.h"

namespace varnokrules_35_0 {

namespace {

// The year that completes dates: the leading digits of "VZ" (0 when there are none), 2000
// when the data kind has no "VZ".
int ergaenzungsjahr(const IMetaDatenartVZApp& datenart) {
    // A non-string VZ gives 2000. Only leading digits count, at most nine, which keeps the int
    // from overflowing: "2021" gives 2021, and a VZ starting with a non-digit gives 0.
    const std::string* vz = boost::any_cast<std::string>(&datenart.getWert(MetaKey::VZ));
    if (vz == nullptr) {
        return 2000;
    }
    int jahr = 0;
    for (std::size_t i = 0; i < vz->size() && i < 9 && std::isdigit(static_cast<unsigned char>((*vz)[i])); ++i) {
        jahr = jahr * 10 + ((*vz)[i] - '0');
    }
    return jahr;
}

// Types whose check needs the host's tax-number data; without them the value is not checked.
bool brauchtSteuernummerDaten(const std::string& typ) {
    return typ == "Steuernummer" || typ == "Laenderkuerzel" || typ == "Bundesfinanzamtsnummer" ||
           typ == "Bundessteuernummer";
}

} // namespace

WertDarstellung MetaFeld::darstellungFuer(const DarstellungsInformation* settings) const {
    // The by-value any_cast throws boost::bad_any_cast unless Dezimaltrenner holds a char; null
    // settings use a default DarstellungsInformation.
    const char trenner = boost::any_cast<char>(datenart_->getWert(MetaKey::Dezimaltrenner));
    return WertDarstellung(trenner, settings != nullptr ? *settings : DarstellungsInformation(),
                           ergaenzungsjahr(*datenart_));
}

// Returns the format's check result; callers treat 1 as invalid and take only the first message.
int MetaFeld::pruefe(const std::string& wert, const IIdentifier& identifier, const WertDarstellung& darstellung,
                     IDefdatenSteuernummer* defdaten, std::string* meldung) const {
    // Callers test for 1, so returning 0 lets values of a field without format pass.
    if (!format_) {
        return 0;  // a field without format has nothing to check against
    }
    // Needs a data kind built from tables, since datenartIntern throws otherwise.
    const IMetaDataValidierung& meta = *datenartIntern().getMetaDataValidierung();
    // Fresh result, logger and data objects on each call keep separate checks from sharing any of
    // these objects.
    ErgebnisFacade facade;
    LoggerImpl still;
    ValidationLogger logger(&still);
    DatenImpl daten;
    const FormatPruefKontext kontext(wert, identifier, facade, false, darstellung, defdaten, logger, daten,
                                     meta.isQuelldatenart(), meta.isEncodingUTF8());
    const int ergebnis = format_->check(kontext, meta);
    // The message is filled only on failure and only when asked for; a failure with no result
    // entry leaves it empty.
    if (meldung != nullptr && ergebnis == 1) {
        const std::vector<ErgebnisEintrag> eintraege = facade.getErgebnisse();
        *meldung = eintraege.empty() ? std::string() : eintraege.front().meldung;
    }
    return ergebnis;
}

std::string MetaFeld::formalerFehlertext(const std::string& wert, const WertDarstellung& darstellung,
                                         IDefdatenSteuernummer* defdaten) const {
    std::string meldung;
    // The message stays empty when the check passes, which convert reads as valid.
    pruefe(wert, RtExternalIdentifier(getName(), {1, 1}, -2), darstellung, defdaten, &meldung);
    return meldung;
}

const boost::any& MetaFeld::textLaengenWert(bool max) const {
    // A non-string format falls back to its own value; format_ is non-null here because
    // laengenWert calls this only when the type is "String".
    const auto* s = dynamic_cast<const FormatDefinitionString*>(format_.get());
    if (s == nullptr) {
        return format_->getWert(max ? MetaKey::MaxLaenge : MetaKey::MinLaenge);
    }
    if (max) {
        // Each bound is cached once under its own flag.
        std::call_once(textMaxFlag_, [this, s] { textMaxLaenge_ = static_cast<int>(s->getMetaMaxLaenge()); });
        return textMaxLaenge_;
    }
    std::call_once(textMinFlag_, [this, s] { textMinLaenge_ = static_cast<int>(s->getMetaMinLaenge()); });
    return textMinLaenge_;
}

std::string MetaFeld::convert(const std::string& wert, const DarstellungsInformation* settings, bool toExternal,
                              IDefdatenSteuernummer* defdaten) const {
    sichere();
    if (!format_) {
        return wert;
    }
    const auto* s = dynamic_cast<const FormatDefinitionString*>(format_.get());
    // Strings marked NoValueValidation are returned unchanged, with no check and no conversion.
    if (s != nullptr && s->isNoValueValidation()) {
        return wert;
    }
    const WertDarstellung darstellung = darstellungFuer(settings);
    std::string v = wert;
    // CRLF becomes LF before checking and converting, so "a\r\nb" is handled as "a\nb".
    boost::algorithm::replace_all(v, "\r\n", "\n");
    std::string konvertiert;
    std::string fehler;
    // Going outward, the value is already internal and is checked against the default
    // representation, not the caller's settings.
    if (toExternal) {
        fehler = formalerFehlertext(v, darstellungFuer(nullptr), defdaten);
    } else if (feldtyp() == "Steuernummer") {
        konvertiert = format_->convert(v, darstellung, false, defdaten);
        fehler = formalerFehlertext(v, darstellung, defdaten);
    } else {
        fehler = formalerFehlertext(v, darstellung, defdaten);
    }
    // Any check message aborts with FormalUngueltigException carrying the value and the message.
    if (!fehler.empty()) {
        throw FormalUngueltigException("Der Wert '" + v +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + fehler);
    }
    return !konvertiert.empty() ? konvertiert : format_->convert(v, darstellung, toExternal, defdaten);
}

// params[0] must hold a string, otherwise the cast throws; params[1], when present, must hold an
// IDefdatenSteuernummer pointer.
boost::any MetaFeld::validierung(const std::vector<boost::any>& params) const {
    if (params.empty()) {
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    const std::string& wert = boost::any_cast<const std::string&>(params[0]);
    IDefdatenSteuernummer* defdaten = params.size() > 1 ? boost::any_cast<IDefdatenSteuernummer*>(params[1]) : nullptr;
    // Tax-number types without host data report NICHT_GEPRUEFT instead of failing.
    if (defdaten == nullptr && brauchtSteuernummerDaten(feldtyp())) {
        return ValidType::NICHT_GEPRUEFT;
    }
    const std::string& pfad = textWert(MetaKey::PfadName);
    // The check uses the default representation; a failure throws std::runtime_error naming value
    // and path, a pass returns true.
    if (pruefe(wert, RtExternalIdentifier(pfad, {1, 1}, 1), darstellungFuer(nullptr), defdaten, nullptr) == 1) {
        throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + pfad + "' nicht gueltig.");
    }
    return true;
}

boost::any MetaFeld::wertTransformation(const std::vector<boost::any>& params) const {
    std::string wert;
    const IMetaFeld* ziel = nullptr;
    std::string artText, parameter;
    bool negativAufNull = false;
    // Expects value, target field, conversion kind text, parameter and negative-to-zero flag, in
    // that order.
    try {
        // A short list or a wrong type is the caller's mistake, whatever exception reports it.
        wert = boost::any_cast<const std::string&>(params.at(0));
        ziel = boost::any_cast<const IMetaFeld*>(params.at(1));
        artText = boost::any_cast<const std::string&>(params.at(2));
        parameter = boost::any_cast<const std::string&>(params.at(3));
        negativAufNull = boost::any_cast<bool>(params.at(4));
        if (ziel == nullptr) {
            throw std::invalid_argument("Zielfeld fehlt");
        }
    } catch (const std::runtime_error&) {
        throw;
    } catch (const std::exception&) {
        throw std::runtime_error("Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, "
                                 "KonvertierungsInformation] beinhalten.");
    }
    // The transformation is chosen by the source field's type, not the target's.
    const WertTransformation& transformation = getWertTransformation(feldtyp());
    const int art = parseKonvertierungsart(artText);
    const std::string* zielPfadWert = boost::any_cast<std::string>(&ziel->getWert(MetaKey::PfadName));
    const std::string zielPfad = zielPfadWert != nullptr ? *zielPfadWert : std::string();
    std::string ergebnis;
    try {
        // Any exception from the transformation becomes a runtime_error naming source and target
        // paths.
        ergebnis = transformation.apply(wert, KonvertierungsInformation(art, parameter, negativAufNull), *this, *ziel);
    } catch (const std::exception&) {
        throw std::runtime_error("Der Wert '" + wert + "' kann nicht vom Quellfeld '" + textWert(MetaKey::PfadName) +
                                 "' ins Zielfeld '" + zielPfad + "' transformiert werden.");
    }
    // For tax-number source types the target check is skipped; otherwise a runtime_error from the
    // target's Validierung counts as invalid. An empty result is always rejected.
    bool gueltig = brauchtSteuernummerDaten(feldtyp());
    if (!gueltig) {
        try {
            ziel->getWertParams(MetaKey::Validierung, {boost::any(ergebnis)});
            gueltig = true;
        } catch (const std::runtime_error&) {
            gueltig = false;
        }
    }
    if (!gueltig || ergebnis.empty()) {
        throw std::runtime_error("Der Wert '" + ergebnis + "' ist fuer das Zielfeld '" + zielPfad + "' nicht gueltig.");
    }
    return ergebnis;
}

boost::any MetaFeld::laengeInDarstellung(const std::string& key, const std::vector<boost::any>& params) const {
    if (params.size() > 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    const std::string typ = feldtyp();
    // A representation changes lengths only for date and yes/no types; without exactly one
    // parameter, or for other types, the plain value is returned.
    if (params.size() != 1 || !(boost::algorithm::starts_with(typ, "Datum") || boost::algorithm::starts_with(typ, "Ja"))) {
        return getWert(key);
    }
    // The parameter must hold a DarstellungsInformation by value, otherwise a runtime_error is
    // thrown.
    const auto* settings = boost::any_cast<DarstellungsInformation>(&params[0]);
    if (settings == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    }
    const WertDarstellung darstellung = darstellungFuer(settings);
    const bool max = key == MetaKey::MaxLaenge;
    const bool utf8 = istUtf8();
    auto laenge = [utf8](const std::string& t) { return static_cast<int>(utf8 ? utf8Laenge(t) : t.size()); };
    auto eigenerText = [this](const std::string& k) {
        const std::string* t = boost::any_cast<std::string>(&getWert(k));
        return t != nullptr ? *t : std::string();
    };
    if (typ == "Ja") {
        // The text "null" means the representation sets no true text, so the field's own length
        // applies; a true text "X" gives 1.
        if (darstellung.getWertWahr() == "null") {
            return getWert(key);
        }
        return laenge(darstellung.getWertWahr());
    }
    if (typ == "JaNein") {
        // Each text falls back to the field's own when the representation gives "null": "J" and
        // "Nein" give minimum 1 and maximum 4.
        const int ja = laenge(darstellung.getWertWahr() != "null" ? darstellung.getWertWahr() : eigenerText(MetaKey::WertWahr));
        const int nein =
            laenge(darstellung.getWertFalsch() != "null" ? darstellung.getWertFalsch() : eigenerText(MetaKey::WertFalsch));
        return max ? std::max(ja, nein) : std::min(ja, nein);
    }
    if (typ == "DatumBereich") {
        // Range lengths combine the representation's date layout with the format's date format and
        // separator; a type "DatumBereich" without a range format falls back.
        const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format_.get());
        if (bereich == nullptr) {
            return getWert(key);
        }
        const DatumsDarstellung& d = darstellung.getDatumsDarstellung();
        return static_cast<int>(max ? d.getMaxDatumBereichLaenge(bereich->getDatumsFormat(), bereich->getTrenner())
                                    : d.getMinDatumBereichLaenge(bereich->getDatumsFormat(), bereich->getTrenner()));
    }
    const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format_.get());
    // Other date types use the representation's single-date lengths; a type without a date format
    // falls back to the plain value.
    if (!boost::algorithm::starts_with(typ, "Datum") || datum == nullptr) {
        return getWert(key);
    }
    const DatumsDarstellung& d = darstellung.getDatumsDarstellung();
    return static_cast<int>(max ? d.getMaxDatumLaenge(datum->getDatumsFormat()) : d.getMinDatumLaenge(datum->getDatumsFormat()));
}

} // namespace varnokrules_35_0

/*
 * Serializes one validation run as an XML test case with a fixed element order: the requested
 * fields of a partial check, the application conditions, the display settings and the mode, the
 * input fields walked by the data iterator, and each finding of the result wrapper. The writer
 * fires from its destructor, so write() keeps any exception of the record or the logger from
 * leaving it. Every attribute value passes through appendXmlMaskiert. feldText turns an identifier
 * into the record's path form.
 */
#include "runtime/TestfallWriter.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "metadata/IMetaDataValidierung.h"
#include "runtime/DarstellungsInformation.h"
#include "runtime/ErgebnisWrapper.h"
#include "runtime/IDaten.h"
#include "runtime/IDatenIterator.h"
#include "runtime/ILogger.h"
#include "runtime/RtStringUtil.h"
#include "runtime/ValidierungsModus.h"
#include "runtime/XmlMaskierung.h"

namespace varnokrules_35_0 {

namespace {

// Every value the record writes goes through the escaping: paths, keys and names come from the
// caller's data and must not break the record's XML.
void attribut(std::string& ziel, const std::string& name, const std::string& wert) {
    ziel += ' ';
    ziel += name;
    ziel += "=\"";
    appendXmlMaskiert(ziel, wert);
    ziel += '"';
}

// Day and month are padded to two digits and the year is written as is, giving day.month.year.
std::string datumText(const boost::gregorian::date& d) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%d", static_cast<int>(d.day()), static_cast<int>(d.month()),
                  static_cast<int>(d.year()));
    return puffer;
}

// Releases the iterator returned by getIterator with delete on every exit path, including an
// exception inside the loop.
struct IteratorLoeschen {
    void operator()(IDatenIterator* it) const { delete it; }
};

} // namespace

// In a full check the field set is not kept, so the record lists no requested fields.
TestfallWriter::TestfallWriter(const ErgebnisWrapper* ergebnis, const IDaten* daten, const IIdentifierSet& felder,
                               const ApplikationsBedingungen& bedingungen, const ValidierungsModus* modus,
                               ILogger* logger, const IMetaDataValidierung* meta, bool teilpruefung)
    : ergebnis_(ergebnis), daten_(daten), felder_(teilpruefung ? felder : IIdentifierSet()), bedingungen_(bedingungen),
      modus_(modus), logger_(logger), meta_(meta), teilpruefung_(teilpruefung) {}

// Because writing happens in the destructor, the record is produced both on a normal return and
// during stack unwinding.
TestfallWriter::~TestfallWriter() { write(); }

void TestfallWriter::write() noexcept {
    // The debug switch is queried inside the try, because that call on the logger may itself
    // throw.
    if (logger_ == nullptr) return;
    std::string kopf;
    try {
        if (!logger_->isDebugEnabled()) return;
        kopf = "Validierungsergebnis (";
        // The header joins getAnwendung, getDatenart and, depending on isVZbasiert, getVZ or
        // getAppVersion with underscores, then adds a space and getVersion.
        if (meta_ != nullptr) {
            kopf += meta_->getAnwendung() + "_" + meta_->getDatenart() + "_" +
                    (meta_->isVZbasiert() ? meta_->getVZ() : meta_->getAppVersion()) + " " + meta_->getVersion();
        }
        kopf += "): ";
        logger_->debug(kopf + erzeugeTestfall());
    } catch (...) {
        // The fallback message keeps the header built so far; if logging it fails too, that
        // exception is dropped.
        try {
            logger_->debug(kopf + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
        } catch (...) {
            // The record must never disturb the run, not even through its own logger.
        }
    }
}

std::string TestfallWriter::erzeugeTestfall() const {
    std::string x = "<Testfall";
    attribut(x, "aktiv", "ja");
    attribut(x, "nr", "0");
    attribut(x, "beschreibung", "");
    attribut(x, "methodName", teilpruefung_ ? "check" : "checkAll");
    x += '>';

    if (teilpruefung_) {
        for (const IIdentifier* feld : felder_) {
            x += "<Feld";
            attribut(x, "name", feldText(*feld));
            x += "/>";
        }
    }
    for (const auto& bedingung : bedingungen_) {
        x += "<ApplBed";
        attribut(x, "appl", bedingung.first);
        x += "/>";
    }
    if (modus_ != nullptr) {
        const DarstellungsInformation& darstellung = modus_->getDarstellungsInformation();
        if (!darstellung.empty()) {
            x += "<DarstellungsInfo";
            // An attribute may occur once per element: of settings that share a (cleaned) key,
            // the first in key, parameter order is written.
            std::set<std::string> geschrieben;
            darstellung.fuerJedenWert([&](const std::string& key, const std::string& parameter, const std::string& wert) {
                // A setting bound to one field is still written; only a warning is logged, and
                // only when warnings are on.
                if (!parameter.empty() && logger_ != nullptr && logger_->isWarnEnabled()) {
                    logger_->warn("Die DarstellungsInformation '" + key + "' wurde fuer das Feld '" + parameter +
                                  "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation fuer nur "
                                  "ein Feld definiert ist.");
                }
                const std::string name = xmlName(key);
                if (geschrieben.insert(name).second) {
                    attribut(x, name, wert);
                }
            });
            x += " />";
        }
        x += "<Modus";
        attribut(x, "pruefungsart", ValidierungsModus::pruefungsartName(modus_->getPruefungsart()));
        attribut(x, "regelart", ValidierungsModus::regelartName(modus_->getRegelart()));
        attribut(x, "aktuellesDatumFuerTest", datumText(modus_->getAktuellesDatumFuerTest()));
        x += "/>";
    }

    x += "<Daten>";
    if (daten_ != nullptr) {
        // A null iterator leaves the Daten element empty, and entries without an identifier are
        // skipped.
        std::unique_ptr<IDatenIterator, IteratorLoeschen> it(daten_->getIterator());
        for (; it && it->hasNext(); it->next()) {
            if (const IIdentifier* feld = it->getIdentifier()) {
                x += "<Feld";
                attribut(x, "name", feldText(*feld));
                x += "/>";
            }
        }
    }
    x += "</Daten><Ergebnis>";
    if (ergebnis_ != nullptr) {
        for (const ErgebnisWrapper::Eintrag& e : ergebnis_->getEintraege()) {
            x += "<Fehler";
            attribut(x, "name", feldText(e.feld));
            attribut(x, "meldungsart", e.fehler ? "Fehler" : "Hinweis");
            attribut(x, "id", e.schluessel);
            attribut(x, "regel", e.regelName);
            // Any category other than 1 is written as AUSLASSUNGS_FEHLER.
            attribut(x, "kategory", e.kategorie == 1 ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER");
            attribut(x, "fehlerText", e.meldung);
            x += "/>";
        }
    }
    x += "</Ergebnis></Testfall>";
    return x;
}

// The id is split at '/', and the remaining parts are paired with the identifier's indices. For
// example, parts a, b, c with indices {3, 4} and usb 1 give "/[1]/a[3]/b[]/c[4]".
std::string TestfallWriter::feldText(const IIdentifier& feld) {
    std::vector<std::string> teile;
    RtStringUtil::split(feld.getFeldId(), '/', teile);
    teile.erase(teile.begin());  // the piece before the leading "/" (for a bare id: the id itself)
    const std::vector<int>& indizes = feld.getIndizes();
    const int usb = feld.getUsb();

    std::string t = "/[";
    // A usb of -2 leaves the leading brackets empty.
    if (usb != -2) t += std::to_string(usb);
    t += ']';
    const std::size_t n = teile.size(), k = indizes.size();
    // With equal counts, each part gets its own index. With exactly two indices over at least
    // three parts, the first index goes to the first part, the second to the last part, and the
    // middle parts get empty brackets.
    if (k >= 2 && n >= 2 && (k == n || k == 2)) {
        for (std::size_t i = 0; i < n; ++i) {
            t += '/';
            t += teile[i];
            t += '[';
            if (k == n) t += std::to_string(indizes[i]);
            else if (i == 0) t += std::to_string(indizes[0]);
            else if (i == n - 1) t += std::to_string(indizes[1]);
            t += ']';
        }
        return t;
    }
    // Otherwise parts and indices are paired by position up to the longer of the two, and a
    // missing side stays empty: parts a, b with indices {5} give "/a[5]/b[]".
    for (std::size_t i = 0; i < std::max(n, k); ++i) {
        t += '/';
        if (i < n) t += teile[i];
        t += '[';
        if (i < k) t += std::to_string(indizes[i]);
        t += ']';
    }
    return t;
}

} // namespace varnokrules_35_0

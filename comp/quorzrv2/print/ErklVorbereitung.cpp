/*
 * Fills the template variables of a declaration print-out's header. evaluate requires the data set
 * service, the print data and a ZRVErklDaten payload block, and returns after logging if either of
 * the last two is missing. It then runs a BaseFixation2 before its own exports, so variables from
 * the base fixation are set first. The export helpers each write their variables independently,
 * mostly straight from the block and the parameter map; finalize does nothing.
 */
#include "comp/quorzrv2/print/ErklVorbereitung.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "util/CharacterText.h"
#include "util/NumberText.h"
#include "util/QuorDate.h"

namespace quor::print2 {

namespace iface = quor::plugin2::iface;
using businesslogic::BaseFixation2;
using businesslogic::parameterText;
using quor::zrv2::logZeile;

namespace {
const char* const kKeineDaten =
    "Keine Steuerfalldaten vorhanden. Besteht eine QuorData Anbindung? Klasse nicht funktionsfaehig!";
const char* const kUnbekanntesFormat = "Steuerfalldaten liegen in einem unbekannten Format vor";
} // namespace

void ErklVorbereitung::evaluate(FormatState* state, std::list<std::string> texte, SimplyTypedMap& parameter,
                                SimplyTypedMap& variablen) {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    // Without a data set service evaluate sets no variables and logs nothing itself.
    if (!getDataSetService(state, service)) return;
    iface::IPrintDaten* daten = service->getPrintDaten();
    if (daten == nullptr) {
        logZeile(4, kKeineDaten);
        return;
    }
    const auto* block = dynamic_cast<const quor::zrv2::ZRVErklDaten*>(daten->getNutzdatenblock());
    if (block == nullptr) {
        logZeile(4, kUnbekanntesFormat);
        return;
    }
    IntrusivePtr<BaseFixation2> basis(new BaseFixation2);
    basis->evaluate(state, texte, parameter, variablen);
    basis->exportFinanzamtname(daten, variablen);
    basis->exportSteuernamen(service, parameter, variablen);
    basis->exportUnterfallart(block->getUnterfallart(), variablen);

    std::string datum;
    // The date is read after the base fixation has run, so a value it set is used; the local date
    // in dd.mm.yyyy form is taken only when the variable is missing or empty.
    variablen.getStringVariable("export.meta.datenuebermittlung.datum", datum);
    if (datum.empty()) {
        logZeile(2, "Lokale Rechnerzeit ermitteln.");
        datum = quor::util::QuorDate().format("%d.%m.%Y");
    }
    variablen.setStringVariable("export.meta.ausfertigungsdatum", datum);

    std::string wert;
    // The block's own "ja" or "1" decides first; the data field "0100076" is read only when the
    // block says neither, and then counts only with the value "1".
    const bool rueckuebermittlung = block->getRueckuebermittlungBescheid() == "ja" ||
                                    block->getRueckuebermittlungBescheid() == "1" ||
                                    (getDatenfeldWert(state, "0100076", wert) && wert == "1");
    iface::IControlData* steuerdaten = daten->getControlData();
    basis->exportBlock103031(steuerdaten->isAuthentifiziert(), rueckuebermittlung, "1031_lang", "1031_kurz",
                             "1030_lang", "1030_kurz", "1030_unterschriftlinie", parameter, variablen);
    // This helper and the next receive the same print data checked above, so their own null and
    // format checks do not fire on this path.
    exportHerstellerId(daten, parameter, variablen);
    exportSteuernummerOderOrdnungsbegriff(service, daten, parameter, variablen);
    variablen.setStringVariable("export.meta.telenummer", block->getTeleNummer());
    variablen.setStringVariable("export.meta.vorgang", block->getVorgang());
    exportVeranlagungszeitraum(block->getZeitraum(), variablen);
    exportMitwirkungTelefon(service, parameter, variablen);
    variablen.setStringVariable("export.meta.copyright", block->getCopyright());
    variablen.setStringVariable("export.meta.rueckuebermittlung.bescheid", block->getRueckuebermittlungBescheid());
    variablen.setStringVariable("export.meta.rueckuebermittlung.art", block->getArtRueckuebermittlung());
    variablen.setStringVariable("export.meta.rueckuebermittlung.adresse", block->getAdresseRueckuebermittlung());
    variablen.setStringVariable("export.meta.rueckuebermittlung.schluessel", block->getSchluesselRueckuebermittlung());
    exportDateiname(steuerdaten, *block, variablen);
}

void ErklVorbereitung::finalize(FormatState*) {}

// The service is fetched again on each call; on false, wert is left as the caller passed it.
bool ErklVorbereitung::getDatenfeldWert(FormatState* state, const std::string& feld, std::string& wert) const {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    if (!getDataSetService(state, service)) return false;
    const IntrusivePtr<DataField> datenfeld = service->getDataField(feld);
    if (!datenfeld) return false;
    wert = datenfeld->getWert();
    return true;
}

void ErklVorbereitung::exportHerstellerId(iface::IPrintDaten* daten, SimplyTypedMap& parameter,
                                          SimplyTypedMap& variablen) {
    if (daten == nullptr) {
        logZeile(4, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const std::string id = daten->getControlData()->getHerstellerId();
    // An empty id yields a single blank rather than an empty string; otherwise the configured
    // prefix is put in front of the id.
    variablen.setStringVariable("export.schluesselbereich.herstellerid",
                                id.empty() ? std::string(" ")
                                           : parameterText(parameter, "schluesselbereich.prefixFuerSteuerIds") + id);
}

bool ErklVorbereitung::exportSteuernummerOderOrdnungsbegriff(IntrusivePtr<DataSetServiceQuorDataImpl>,
                                                             iface::IPrintDaten* daten, SimplyTypedMap& parameter,
                                                             SimplyTypedMap& variablen) {
    // The block is derived again from the print data. false is returned only when it is missing;
    // an unknown kind still returns true after logging.
    const auto* block = daten != nullptr ? dynamic_cast<const quor::zrv2::ZRVErklDaten*>(daten->getNutzdatenblock())
                                         : nullptr;
    if (block == nullptr) {
        logZeile(4, kUnbekanntesFormat);
        return false;
    }
    const std::string art = block->getOrdNrArt();
    if (art == "S") {
        std::string gedruckt;
        // Without a print argument gedruckt stays empty, so the variables hold the prefix alone.
        // The conversion's return value is not checked here.
        if (daten->getPrintArgument() != nullptr) daten->getPrintArgument()->convertSteuernummer(block->getStNr(), gedruckt);
        const std::string text =
            parameterText(parameter, "prefix.steuernummer") + quor::util::trim(gedruckt, " \t\r\n");
        variablen.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1", text);
        variablen.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", text);
        variablen.setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", text);
    } else if (art == "O") {
        // For a reference, page one prefers the configured text and falls back to the raw number,
        // the "_sb" variable gets a blank, and the later pages always show the raw number.
        const std::string praefix = parameterText(parameter, "prefix.ordnungsbegriff");
        const std::string text = parameterText(parameter, "ordnungsbegriff.text.stb_erste_seite_druck");
        variablen.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1",
                                    praefix + (text.empty() ? block->getStNr() : text));
        variablen.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", " ");
        variablen.setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", praefix + block->getStNr());
    } else {
        // In this case none of the three variables is set, so they keep any earlier values.
        logZeile(4, "Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!");
    }
    return true;
}

void ErklVorbereitung::exportVeranlagungszeitraum(const std::string& zeitraum, SimplyTypedMap& variablen) {
    variablen.setStringVariable("export.meta.veranlagungszeitraum", zeitraum);
    // The short form is the two characters from offset 2: "2023" gives "23", "202" gives "2", and
    // anything of two characters or fewer gives an empty text.
    variablen.setStringVariable("export.meta.veranlagungszeitraum.kurzform",
                                zeitraum.size() > 2 ? zeitraum.substr(2, 2) : std::string());
}

void ErklVorbereitung::exportMitwirkungTelefon(IntrusivePtr<DataSetServiceQuorDataImpl> service,
                                               SimplyTypedMap& parameter, SimplyTypedMap& variablen) {
    std::string feld;
    const bool gegeben = parameter.getStringVariable("mitwirkung.telefon.feldid", feld);
    // A missing parameter, a null service and an unknown field all end in the same level-1 log;
    // feld may then be empty in the message.
    const IntrusivePtr<DataField> datenfeld = gegeben && service ? service->getDataField(feld) : nullptr;
    if (!datenfeld) {
        logZeile(1, "Daten für das Feld " + feld + " (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.");
        return;
    }
    const std::string praefix = parameterText(parameter, "mitwirkung.telefon.prefixWennNumerisch");
    std::string typ;
    variablen.getStringVariable("export.dokument.typ", typ);
    std::string wert = datenfeld->getWert();
    // The prefix is added only when it is configured and quor::util::isInteger accepts the value.
    if (!praefix.empty() && quor::util::isInteger(wert)) wert = praefix + wert;
    // The document types "FZD" and "KEeU" put the number in the ".ende" variable; every other type
    // uses the plain one.
    variablen.setStringVariable(typ == "FZD" || typ == "KEeU" ? "export.mitwirkung.aufbereiteteTelefonNr.ende"
                                                              : "export.mitwirkung.aufbereiteteTelefonNr",
                                wert);
}

void ErklVorbereitung::exportDateiname(iface::IControlData* steuerdaten, const quor::zrv2::ZRVErklDaten& block,
                                       SimplyTypedMap& variablen) {
    // Empty ids are left out together with their underscore: tax number "123", empty ID and spouse
    // ID "456" give "123_456".
    std::string suffix = block.getStNr();
    if (!block.getID().empty()) suffix += "_" + block.getID();
    if (!block.getIDEhefrau().empty()) suffix += "_" + block.getIDEhefrau();
    // A fresh BaseFixation2 is used here, separate from the one evaluate ran.
    IntrusivePtr<BaseFixation2> basis(new BaseFixation2);
    basis->exportDateiname(steuerdaten, block.getZeitraum(), suffix, variablen);
}

} // namespace quor::print2

/*
 * Fills the print variables of the income-tax print-out, runs the general declaration preparation,
 * then adds the signature date and the power-of-attorney text. It needs the data-set service, the
 * print data and a declaration block; without any of these it returns early, though the plug-in
 * name and version may already have been set. The block's assessment period decides which parts
 * run: adviser co-operation from 2016, the document type and the block-103031 addition from 2017,
 * and the power-of-attorney text from 2003.
 */
#include "est/EStVorbereitung.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ScopeTracer.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "comp/quorzrv2/print/ErklVorbereitung.h"
#include "comp/quorzrv2/print/fixations/BaseFixation2.h"
#include "est/PluginInitialisierung.h"
#include "util/Conversion.h"

namespace quor::est {

namespace print2 = quor::print2;
namespace iface = quor::plugin2::iface;
using quor::zrv2::logZeile;

void EStVorbereitung::evaluate(print2::FormatState* state, std::list<std::string> texte,
                               print2::SimplyTypedMap& parameter, print2::SimplyTypedMap& variablen) {
    const quor::zrv2::ScopeTracer tracer(0, "quor::est::EStVorbereitung::evaluate");
    print2::IntrusivePtr<print2::DataSetServiceQuorDataImpl> service;
    // Without a data-set service nothing is set, not even the plug-in name.
    if (!getDataSetService(state, service)) return;
    print2::IntrusivePtr<print2::FormatStateVariables> global;
    if (getVariables(state, print2::SCOPE_GLOBAL, global)) {
        global->setStringVariable("quor.print.PluginName", "plausESt_2018_TOLM_Test");
        global->setStringVariable("quor.print.PluginVersion", kProduktversion);
    }
    iface::IPrintDaten* daten = service->getPrintDaten();
    if (daten == nullptr) {
        logZeile(4, "Keine Steuerfalldaten vorhanden. Besteht eine QuorData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    // Only a ZRVErklDaten block carries the period read below; any other payload kind ends the
    // fixation.
    const auto* block = dynamic_cast<const quor::zrv2::ZRVErklDaten*>(daten->getNutzdatenblock());
    if (block == nullptr) {
        logZeile(4, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const int jahr = quor::util::fromString<int>(block->getZeitraum());
    const iface::IControlData* steuerdaten = daten->getControlData();
    std::string typ;
    if (jahr >= 2016) {
        std::string pfad;
        boost::shared_ptr<iface::IPrintDatenIterator> it;
        // feldDa is true only when field 0110906 has both a path name and an iterator. Its value
        // "1" exports the adviser text, while the field's mere presence selects "FZD" below.
        const bool feldDa = daten->getPfadName("0110906", pfad) && daten->getFeldIterator(pfad, it);
        if (feldDa && it->getWert() == "1") {
            variablen.setStringVariable("export.mitwirkung.berater",
                                        print2::businesslogic::parameterText(parameter, "mitwirkung.berater"));
        }
        // The type is chosen in this order: no document type gives empty text, then field 0110906
        // gives "FZD", then an authenticated transmission gives "KEeU", and otherwise "KE"; "FZD"
        // and "KEeU" also hide the Kennzahlen.
        if (jahr >= 2017) {
            if (steuerdaten->isOhneDokumentTyp()) {
                typ.clear();
            } else if (feldDa) {
                typ = "FZD";
                daten->setKennzahlenAusblenden(true);
            } else if (steuerdaten->isAuthentifiziert()) {
                typ = "KEeU";
                daten->setKennzahlenAusblenden(true);
            } else {
                typ = "KE";
            }
            // The block-103031 addition is empty when 0110906 is present and is taken from the
            // parameter otherwise.
            variablen.setStringVariable(
                "export.block103031.beschreibung.zusatz",
                feldDa ? std::string() : print2::businesslogic::parameterText(parameter, "block103031_beschreibung_zusatz"));
        }
    }
    // Before 2017 typ stays empty, so the variable is still set, to an empty text.
    variablen.setStringVariable("export.dokument.typ", typ);

    // Each row gives a field id, then its target variable for all types other than "FZD" and
    // "KEeU", then its ".ende" target for those two.
    static const char* const kBerater[][3] = {
        {"0102401", "export.mitwirkung.nachname", "export.mitwirkung.nachname.ende"},
        {"0102501", "export.mitwirkung.vorname", "export.mitwirkung.vorname.ende"},
        {"0102601", "export.mitwirkung.strasse", "export.mitwirkung.strasse.ende"},
        {"0102701", "export.mitwirkung.ort", "export.mitwirkung.ort.ende"},
        {"0102702", "export.mitwirkung.freitext", "export.mitwirkung.freitext.ende"},
        {"0102802", "export.mitwirkung.bearbeiterk", "export.mitwirkung.bearbeiterk.ende"},
        {"0102810", "export.mitwirkung.mandantennummer", "export.mitwirkung.mandantennummer.ende"}};
    const bool ende = typ == "FZD" || typ == "KEeU";
    bool exportiert = false;
    for (const auto& zeile : kBerater) {
        // ja is computed before the "or", so every row's field is exported even after an earlier
        // row succeeded.
        const bool ja = exportDataField(state, zeile[0], variablen, ende ? zeile[2] : zeile[1], true, "");
        exportiert = exportiert || ja;
    }
    // For "FZD" the end marker is always set; for "KEeU" it is set only when at least one adviser
    // field was exported.
    if (ende && (typ == "FZD" || exportiert)) variablen.setStringVariable("export.mitwirkung.ende", "ja");

    print2::IntrusivePtr<print2::ErklVorbereitung> erkl(new print2::ErklVorbereitung);
    // The general preparation runs after the variables above are already in variablen.
    erkl->evaluate(state, texte, parameter, variablen);

    // The signature date is exported only for a non-authenticated transmission.
    if (!steuerdaten->isAuthentifiziert()) {
        exportDataField(state, "0102605", variablen, "export.unterschriftendatum", true, "");
    }
    const std::string vollmacht = print2::businesslogic::parameterText(parameter, "1029.textWennEmpfangsvollmacht");
    if (jahr >= 2003) {
        boost::shared_ptr<iface::IPrintDatenIterator> it;
        // The power-of-attorney text is set only when field 0101800 holds "X"; otherwise the
        // variable is left as it was.
        if (daten->getFeldIterator("0101800", it) && it->getWert() == "X") {
            variablen.setStringVariable("export.block1029.text", vollmacht);
        }
    }
}

void EStVorbereitung::finalize(print2::FormatState*) {
    // finalize does nothing but trace its scope.
    const quor::zrv2::ScopeTracer tracer(0, "quor::est::EStVorbereitung::finalize");
}

} // namespace quor::est

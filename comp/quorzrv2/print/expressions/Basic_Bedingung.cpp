/*
 * Shares the tests used by the plug-in's print conditions. Each test reads the engine's
 * FormatState: the QuorData data-set service for the current field and the global variable store
 * for document type and last Sachbereich. Any missing piece is logged and turns the test false, so
 * a condition fails quietly instead of stopping the print.
 */
#include "comp/quorzrv2/print/expressions/Basic_Bedingung.h"

#include "comp/quorzrv2/LogZeile.h"
#include "host/print2/PrintNamen.h"
#include "util/Conversion.h"

namespace quor::print2 {

using quor::zrv2::logZeile;

bool Basic_Bedingung::getDataSetService(FormatState* state, IntrusivePtr<DataSetServiceQuorDataImpl>& service) const {
    // dynamic_pointer_cast yields null both when no service of that name is registered and when it
    // has another type; service is left untouched on failure.
    const auto gefunden = state != nullptr ? boost::dynamic_pointer_cast<DataSetServiceQuorDataImpl>(state->getService(
                                                 DataSetServiceQuorDataImpl::getDataSetServiceName()))
                                           : nullptr;
    if (!gefunden) {
        logZeile(4, "Kann Service " + DataSetServiceQuorDataImpl::getDataSetServiceName() +
                        " zum Zugriff auf QuorData nicht auffinden - Bedingung wird ignoriert");
        return false;
    }
    service = gefunden;
    return true;
}

bool Basic_Bedingung::getVariables(FormatState* state, int scope, IntrusivePtr<FormatStateVariables>& variablen) const {
    const auto gefunden = state != nullptr ? state->getVariables(scope) : nullptr;
    if (!gefunden) {
        logZeile(4, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich " + quor::util::toString(scope) +
                        " nicht zugreifen - Bedingung wird ignoriert!");
        return false;
    }
    variablen = gefunden;
    return true;
}

// Null fields and fields without a Kennzahl are both false; only the null case is logged.
bool Basic_Bedingung::hatKennzahl(const DataField* feld) const {
    if (feld == nullptr) {
        logZeile(1, "keine Daten vorhanden");
        return false;
    }
    if (!feld->hasKennzahl()) return false;
    logZeile(1, "eine kennzahl vorhanden ");
    return true;
}

// True only when the field carries an Mzi and that value is exactly 1.
bool Basic_Bedingung::hatMZI_1(const DataField* feld) const {
    if (feld == nullptr) {
        logZeile(1, "keine Daten vorhanden");
        return false;
    }
    if (!feld->hasMzi()) {
        logZeile(1, "kein Mzi");
        return false;
    }
    if (feld->getMzi() != 1) return false;
    logZeile(1, "Mzi ist 1");
    return true;
}

bool Basic_Bedingung::istFZDoderKEeU(const FormatStateVariables& global) {
    std::string typ;
    // False when the variable is absent; the comparison is exact and case-sensitive.
    return global.getStringVariable("export.dokument.typ", typ) && (typ == "FZD" || typ == "KEeU");
}

bool Basic_Bedingung::hatUSB(const DataItemDataField* feld, FormatState* state) const {
    if (feld == nullptr) {
        logZeile(1, "keine Daten vorhanden");
        return false;
    }
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    IntrusivePtr<FormatStateVariables> global;
    // The service is fetched only as a precondition; the test itself uses the global variables and
    // the field.
    if (!getDataSetService(state, service) || !getVariables(state, SCOPE_GLOBAL, global)) return false;
    // For document types FZD and KEeU a sub-area is never reported, whatever the field holds.
    if (istFZDoderKEeU(*global)) return false;
    if (feld->hasUntersachbereich()) {
        logZeile(1, "hat USB");
        return true;
    }
    logZeile(1, "hat kein USB");
    return false;
}

bool Basic_Bedingung::istSachbereichswechsel(FormatState* state) const {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    IntrusivePtr<FormatStateVariables> global;
    if (!getDataSetService(state, service) || !getVariables(state, SCOPE_GLOBAL, global)) return false;
    // The field tested is always the service's current one, not one passed in.
    const DataField* feld = service->getCurrentDataField().get();
    if (feld == nullptr) {
        logZeile(1, "keine Daten vorhanden");
        return false;
    }
    if (!feld->hasSachbereich()) {
        logZeile(1, "Kein aktueller Sachbereich");
        return false;
    }
    std::string letzter;
    // A missing last Sachbereich counts as a change, so the first field with a Sachbereich opens a
    // new section. The variable is only read here.
    if (!global->getStringVariable(getContext_KEY_LETZTER_SB(), letzter)) {
        logZeile(1, "Kein vorangangener Sachbereich");
        return true;
    }
    logZeile(1, "Letzter Sachbereich ist=" + letzter);
    // Equal texts mean no change; a Sachbereich that differs in any character is a change.
    if (feld->getSachbereich() == letzter) return false;
    logZeile(1, "Aktueller Sachbereich ist=" + feld->getSachbereich());
    return true;
}

} // namespace quor::print2

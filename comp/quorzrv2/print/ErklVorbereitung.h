#pragma once
#include "comp/quorzrv2/print/fixations/BaseFixation2.h"

namespace quor::zrv2 {
class ZRVErklDaten;
}

namespace quor::print2 {

// The general preparation of a declaration print-out: the base fixation, then
// the variables of the declaration header (tax number or reference, telephone,
// tele number, transaction, period, copyright, the return of the assessment
// data as the header asks for it, issue date, file name).
class ErklVorbereitung : public FormatFixationExternalClass {
public:
    void evaluate(FormatState* state, std::list<std::string> texte, SimplyTypedMap& parameter,
                  SimplyTypedMap& variablen) override;
    void finalize(FormatState* state) override;

    bool getDatenfeldWert(FormatState* state, const std::string& feld, std::string& wert) const;
    void exportHerstellerId(plugin2::iface::IPrintDaten* daten, SimplyTypedMap& parameter, SimplyTypedMap& variablen);
    bool exportSteuernummerOderOrdnungsbegriff(IntrusivePtr<DataSetServiceQuorDataImpl> service,
                                               plugin2::iface::IPrintDaten* daten, SimplyTypedMap& parameter,
                                               SimplyTypedMap& variablen);
    void exportVeranlagungszeitraum(const std::string& zeitraum, SimplyTypedMap& variablen);
    void exportMitwirkungTelefon(IntrusivePtr<DataSetServiceQuorDataImpl> service, SimplyTypedMap& parameter,
                                 SimplyTypedMap& variablen);
    // The variable "quorprint.output.filename" (period, data kind, tax number, ids): a
    // text for the template only, never a path.
    void exportDateiname(plugin2::iface::IControlData* steuerdaten, const quor::zrv2::ZRVErklDaten& block,
                         SimplyTypedMap& variablen);
};

} // namespace quor::print2

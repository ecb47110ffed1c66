#pragma once
#include "comp/quorzrv2/FinanzamtAdresseImpl.h"
#include "comp/quorzrv2/FormatierungImpl.h"
#include "comp/quorzrv2/PruefziffernverfahrenDefinitionImpl.h"
#include "formats/IDefdatenSteuernummer.h"
#include "host/iface/ISteuernummerService.h"

#include <string>

namespace quor::zrv2 {

// The host's tax-number service as the rules runtime reads it. Each query that
// answers an object refills the one member of its kind, so an answer stays
// valid until the next query of the same kind; one adapter serves one run on
// one thread. Exceptions of the host pass through unchanged.
class DefdatenSteuernummerImpl : public varnokrules_35_0::IDefdatenSteuernummer {
public:
    // Over the host service, which must outlive the adapter; a null service
    // raises std::invalid_argument.
    explicit DefdatenSteuernummerImpl(const quor::plugin2::iface::ISteuernummerService* service);

    // The Land's format, copied from the host's answer (all 0 and empty when the host answers none).
    const varnokrules_35_0::IFormatierung* getFormatierung(int landCode) override;
    // The host's answer whether the tax office exists.
    bool isBundesfinanzamtsnummer(int finanzamtsnummer) override;
    // The procedure, copied from the host's answer (empty when the host answers none).
    const varnokrules_35_0::IPruefziffernverfahrenDefinition* getPruefziffernverfahren(
        int landCode, int finanzamtsnummer, int bezirksnummer) override;
    // The tax office's address texts as the host fills them in for the decimal number.
    const varnokrules_35_0::IFinanzamtAdresse* getFinanzamtAdresse(int finanzamtsnummer) override;
    // The host's name of the Land.
    std::string getLandText(int landCode) override;
    // The host's negative patterns of the Land.
    const varnokrules_35_0::NegativmusterListe& getNegativmuster(int landCode) override;
    // The host's answer whether the country code is known.
    bool isLaenderkuerzel(const std::string& laenderkuerzel) override;

private:
    const quor::plugin2::iface::ISteuernummerService* service_;
    varnokrules_35_0::NegativmusterListe negativmuster_;
    FormatierungImpl formatierung_;
    FinanzamtAdresseImpl adresse_;
    PruefziffernverfahrenDefinitionImpl verfahren_;
};

} // namespace quor::zrv2

#include "comp/quorzrv2/DefdatenSteuernummerImpl.h"

#include "util/Conversion.h"

#include <memory>
#include <stdexcept>

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

DefdatenSteuernummerImpl::DefdatenSteuernummerImpl(const iface::ISteuernummerService* service) : service_(service) {
    if (service_ == nullptr) {
        throw std::invalid_argument("DefdatenSteuernummerImpl ohne Steuernummer-Service");
    }
}

const varnokrules_35_0::IFormatierung* DefdatenSteuernummerImpl::getFormatierung(int landCode) {
    // The host hands over a new object; the guard deletes it also when a copy fails.
    const std::unique_ptr<iface::ISteuernummerFormat> antwort(service_->getFormatierung(landCode));
    if (antwort) {
        formatierung_.uebernehmen(*antwort);
    } else {
        formatierung_.leeren();
    }
    return &formatierung_;
}

bool DefdatenSteuernummerImpl::isBundesfinanzamtsnummer(int finanzamtsnummer) {
    return service_->isFinanzamt(finanzamtsnummer);
}

const varnokrules_35_0::IPruefziffernverfahrenDefinition*
DefdatenSteuernummerImpl::getPruefziffernverfahren(int landCode, int finanzamtsnummer, int bezirksnummer) {
    const std::unique_ptr<iface::IPruefziffernverfahren> antwort(
        service_->getPruefziffernverfahren(landCode, finanzamtsnummer, bezirksnummer));
    if (antwort) {
        verfahren_.uebernehmen(*antwort);
    } else {
        verfahren_.leeren();
    }
    return &verfahren_;
}

const varnokrules_35_0::IFinanzamtAdresse* DefdatenSteuernummerImpl::getFinanzamtAdresse(int finanzamtsnummer) {
    // The host leaves the places untouched for an unknown office; without the
    // reset the previous office's address would be answered for it.
    adresse_.leeren();
    // The host's second name part has no place in the four texts.
    std::string verworfen;
    service_->getFinanzamtAdresse(quor::util::toString(finanzamtsnummer), adresse_.platz(3), &verworfen,
                                  adresse_.platz(0), adresse_.platz(1), adresse_.platz(2), nullptr);
    return &adresse_;
}

std::string DefdatenSteuernummerImpl::getLandText(int landCode) { return service_->getLandText(landCode); }

const varnokrules_35_0::NegativmusterListe& DefdatenSteuernummerImpl::getNegativmuster(int landCode) {
    negativmuster_ = service_->getNegativMuster(landCode);
    return negativmuster_;
}

bool DefdatenSteuernummerImpl::isLaenderkuerzel(const std::string& laenderkuerzel) {
    return service_->isLaenderkuerzel(laenderkuerzel);
}

} // namespace quor::zrv2

#pragma once
#include "host/iface/HostApi.h"

#include <string>

namespace quor::plugin2::iface {

// Control data of one processing request: what the application asks for and
// what the plug-in reports back (TOLM mark, recipient). Texts are copies.
class QUOR_HOST_API IControlData {
public:
    virtual ~IControlData() = default;
    // Data kind of the request, e.g. "ESt" or "EStDueQZP".
    virtual std::string getDatenart() const = 0;
    // The request is sent (first kind of sending).
    virtual bool isVersand1() const = 0;
    // The request is sent (second kind of sending).
    virtual bool isVersand2() const = 0;
    // The request is sent with authentication.
    virtual bool isAuthentifiziert() const = 0;
    // Errors are wanted in the result document.
    virtual bool isFehlerGewuenscht() const = 0;
    // Hints are wanted in the result document.
    virtual bool isHinweiseGewuenscht() const = 0;
    // Only a partial check (first-page fields) is wanted; for printing: a first-page print.
    virtual bool isTeilpruefung() const = 0;
    // Test identification numbers are allowed.
    virtual bool isTestIdNrErlaubt() const = 0;
    // Printing is requested.
    virtual bool isDruck() const = 0;
    // Base name of the PDF print-out.
    virtual std::string getPdfName() const = 0;
    // Test marker the application gave.
    virtual std::string getTestmerker() const = 0;
    // Manufacturer id of the application.
    virtual std::string getHerstellerId() const = 0;
    // Transaction kind, e.g. "send-NoSig".
    virtual std::string getVorgang() const = 0;
    // Certificate data are asked for online.
    virtual bool isOnlineZertifikatsdatenabfrage() const = 0;
    // Id of the certificate.
    virtual std::string getZertifikatId() const = 0;
    // Footer text of the print-out.
    virtual std::string getFusstext() const = 0;
    // Hash code printed on the print-out.
    virtual std::string getHashcode() const = 0;
    // Time of transmission as "YYYYMMDDhhmmss".
    virtual std::string getUebermittlungszeitpunkt() const = 0;
    // The print-out carries no document type.
    virtual bool isOhneDokumentTyp() const = 0;
    // The print is a preview.
    virtual bool isVorschau() const = 0;
    // Marks the request for the TOLM procedure.
    virtual void setTolmKennzeichen(bool kennzeichen) = 0;
    // Sets the recipient.
    virtual void setEmpfaenger(const std::string& empfaenger) = 0;
    // Sets the kind of the recipient.
    virtual void setEmpfaengerTyp(const std::string& typ) = 0;
};

} // namespace quor::plugin2::iface

#pragma once
#include "host/iface/HostApi.h"
#include "host/iface/IControlData.h"
#include "host/iface/INutzdatenblock.h"
#include "host/iface/IPrintDatenIterator.h"
#include "host/iface/IPrintIdentifier.h"
#include "host/iface/ISteuernummerService.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace quor::plugin2::iface {

// The print engine's view of one payload block, implemented by the plug-in:
// values, the print-relevant metadata of each field and the facts of the
// print run. Lives for one block's PDF; the engine never keeps it longer.
class QUOR_HOST_API IPrintDaten {
public:
    virtual ~IPrintDaten() = default;
    // The value of the field; empty when the block has none.
    virtual std::string getWert(const IPrintIdentifier& id) const = 0;
    // A new iterator over all values in key order; the caller deletes it.
    virtual IPrintDatenIterator* getIterator() const = 0;
    // Display name of the identifier.
    virtual std::string getFeldname(const IPrintIdentifier& id) const = 0;
    // The Kennzahl printed beside the value; empty when none or hidden.
    virtual std::string getKennzahl(const IPrintIdentifier& id) const = 0;
    // The field's type name ("Zahl", "Datum", "Steuernummer", ...).
    virtual std::string getFeldtyp(const IPrintIdentifier& id) const = 0;
    // The Sachbereich printed beside the value; empty when none or hidden.
    virtual std::string getSachbereich(const IPrintIdentifier& id) const = 0;
    // Display text of an enumeration value of the field (path or id); the value when it has none.
    virtual std::string getOberflaechenwert(const std::string& feld, const std::string& wert) const = 0;
    // Special-print mark of the field.
    virtual std::string getSonderdruck(const IPrintIdentifier& id) const = 0;
    // Format text of the field (e.g. a date layout); empty when none.
    virtual std::string getFormat(const IPrintIdentifier& id) const = 0;
    // Number of decimal places; -1 when the field has none.
    virtual int getNachkommastellen(const IPrintIdentifier& id) const = 0;
    // Whether the field belongs on the first page.
    virtual bool isErsteSeiteFeld(const IPrintIdentifier& id) const = 0;
    // Whether the Kennzahl of the field is to be ignored.
    virtual bool isKennzahlIgnoriert(const IPrintIdentifier& id) const = 0;
    // Whether field names are unique, so that a field id names a field.
    virtual bool isFeldnamenEindeutig() const = 0;
    // The request's control data.
    virtual IControlData* getControlData() const = 0;
    // The tax-number service of the print request.
    virtual ISteuernummerService* getPrintArgument() const = 0;
    // The block as payload block; null when there is none.
    virtual INutzdatenblock* getNutzdatenblock() const = 0;
    // Positions a new iterator at the first value of the field (path or id);
    // false, with `it` unchanged, when the block holds none.
    virtual bool getFeldIterator(const std::string& feld, boost::shared_ptr<IPrintDatenIterator>& it) const = 0;
    // Whether the block holds the first value of the field (path or id).
    virtual bool hasFeld(const std::string& feld) const = 0;
    // The path name of a field id; false when it cannot be found.
    virtual bool getPfadName(const std::string& feldId, std::string& pfad) const = 0;
    // 0-based position of the block in the request.
    virtual int getBlockIndex() const = 0;
    // Number of blocks of the request.
    virtual int getBlockAnzahl() const = 0;
    // The PDF file name of this block: the only file the engine writes.
    virtual std::string getDateiname() const = 0;
    // From now on Kennzahl and Sachbereich answer the empty text.
    virtual void setKennzahlenAusblenden(bool ausblenden) = 0;
    // The field's label as the paper form prints it; empty when it has none.
    virtual std::string getDrucktext(const IPrintIdentifier& id) const = 0;
    // The line of the paper form on which the field stands, as the form numbers
    // it ("12", or "8a" for a line inserted after line 8); empty or "0" when it
    // has none.
    virtual std::string getVordruckzeile(const IPrintIdentifier& id) const = 0;
    // The heading of a form's section, named by its container path
    // ("/VOR/Beitraege_zur_Altersvorsorge/Ehefrau" names the subsection
    // "Ehefrau"); empty when the section has none.
    virtual std::string getAbschnittstitel(const std::string& pfad) const = 0;
    // The place of that section among the sections of its form or section,
    // from 0, in the order of the data kind; -1 when it is not known.
    virtual int getAbschnittsfolge(const std::string& pfad) const = 0;
};

} // namespace quor::plugin2::iface

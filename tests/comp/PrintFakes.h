/*
 * Supplies test doubles for the print layer. FakeDruckdaten answers the IPrintDaten queries from
 * an in-memory ZRVErklDaten block and two lookup maps, and gives empty text, -1 or false for most
 * other queries. Druckzustand connects a FormatState to a DataSetServiceQuorDataImpl over such
 * data. Tests fill the fake with setze and the maps, hand it to Druckzustand, build fields with
 * feld, and read results back through text and hat. The block, control data and tax-number service
 * are mutable so the const interface methods can return non-const pointers to them.
 */
#pragma once
// A print-data object over a value map, and a print state with the data-set
// service, for tests of the print classes.
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "host/iface/IPrintDaten.h"
#include "host/print2/DataSetService.h"
#include "host/print2/FormatState.h"
#include "host/standin/ControlData.h"
#include "host/standin/SteuernummerService.h"

#include <map>
#include <string>

namespace druckfakes {

namespace iface = quor::plugin2::iface;
namespace print2 = quor::print2;

class FakeDruckdaten : public iface::IPrintDaten {
public:
    std::string getWert(const iface::IPrintIdentifier&) const override { return {}; }
    iface::IPrintDatenIterator* getIterator() const override { return block.getPrintIterator(); }
    // Reports the identifier's field id as the field name, so callers see the full path rather
    // than a short name.
    std::string getFeldname(const iface::IPrintIdentifier& id) const override { return id.getFeldId(); }
    std::string getKennzahl(const iface::IPrintIdentifier&) const override { return {}; }
    std::string getFeldtyp(const iface::IPrintIdentifier&) const override { return {}; }
    std::string getSachbereich(const iface::IPrintIdentifier&) const override { return {}; }
    // Looks up the key feld + "=" + wert, for example "/ESt1A/A/0100402=03". Without an entry the
    // raw value comes back unchanged, so an empty map prints every value as written.
    std::string getOberflaechenwert(const std::string& feld, const std::string& wert) const override {
        const auto it = oberflaechenwerte.find(feld + "=" + wert);
        return it == oberflaechenwerte.end() ? wert : it->second;
    }
    std::string getSonderdruck(const iface::IPrintIdentifier&) const override { return {}; }
    std::string getFormat(const iface::IPrintIdentifier&) const override { return {}; }
    // Returns -1, the same value feld uses as its default for decimals.
    int getNachkommastellen(const iface::IPrintIdentifier&) const override { return -1; }
    bool isErsteSeiteFeld(const iface::IPrintIdentifier&) const override { return false; }
    bool isKennzahlIgnoriert(const iface::IPrintIdentifier&) const override { return false; }
    bool isFeldnamenEindeutig() const override { return true; }
    iface::IControlData* getControlData() const override { return &steuerdaten; }
    iface::ISteuernummerService* getPrintArgument() const override { return &steuernummern; }
    iface::INutzdatenblock* getNutzdatenblock() const override { return &block; }
    // Walks the stored values in the block's order and stops at the first whose path equals feld
    // or whose last segment after '/' does, so "0100201" matches "/ESt1A/A/0100201". The iterator
    // starts at that entry and runs to the block's end. A path without '/' makes rfind give npos,
    // npos + 1 wraps to 0, and the whole path is compared.
    bool getFeldIterator(const std::string& feld, boost::shared_ptr<iface::IPrintDatenIterator>& it) const override {
        for (auto pos = block.getWerte().begin(); pos != block.getWerte().end(); ++pos) {
            const std::string& pfad = pos->first.getFeldId();
            if (pfad == feld || pfad.substr(pfad.rfind('/') + 1) == feld) {
                it.reset(new quor::zrv2::ZRVDatenIterator(pos, block.getWerte().end()));
                return true;
            }
        }
        return false;
    }
    // Answers through getFeldIterator and throws the iterator away, so the same suffix match
    // applies.
    bool hasFeld(const std::string& feld) const override {
        boost::shared_ptr<iface::IPrintDatenIterator> it;
        return getFeldIterator(feld, it);
    }
    // Leaves pfad untouched and returns false when the id has no entry in pfade.
    bool getPfadName(const std::string& feldId, std::string& pfad) const override {
        const auto it = pfade.find(feldId);
        if (it == pfade.end()) return false;
        pfad = it->second;
        return true;
    }
    int getBlockIndex() const override { return 0; }
    int getBlockAnzahl() const override { return 1; }
    std::string getDateiname() const override { return "/tmp/unbenutzt.pdf"; }
    // Only stores the flag; no method of this class reads it back.
    void setKennzahlenAusblenden(bool a) override { ausgeblendet = a; }
    std::string getDrucktext(const iface::IPrintIdentifier&) const override { return {}; }
    std::string getVordruckzeile(const iface::IPrintIdentifier&) const override { return std::string(); }
    std::string getAbschnittstitel(const std::string&) const override { return {}; }
    int getAbschnittsfolge(const std::string&) const override { return -1; }

    // Stores a value at [instance, row] under the path.
    void setze(const std::string& pfad, const std::string& wert, int instanz = 1, int zeile = 1) {
        block.setWert(quor::zrv2::ZRVIdentifier(pfad, {instanz, zeile}), wert);
    }

    // Holds the values written by setze; getIterator, getFeldIterator and getNutzdatenblock all
    // read this one block.
    mutable quor::zrv2::ZRVErklDaten block;
    mutable quor::plugin2::standin::ControlData steuerdaten;
    mutable quor::plugin2::standin::SteuernummerService steuernummern;
    std::map<std::string, std::string> oberflaechenwerte;  // "path=value" -> display text
    std::map<std::string, std::string> pfade;               // field id -> path
    bool ausgeblendet = false;
};

// A print state as the engine sets it up: the data-set service over the
// data, and a document store with a block store inside it.
struct Druckzustand {
    // Registers the service under the name the service class reports. It then opens a context at
    // once, so the variable scopes exist before the first read.
    explicit Druckzustand(iface::IPrintDaten* daten) : service(new print2::DataSetServiceQuorDataImpl(daten)) {
        state.setService(print2::DataSetServiceQuorDataImpl::getDataSetServiceName(), service);
        state.oeffneKontext(false);
    }
    // Scope 2 is the local store and scope 1 the global one; text and hat take the same numbers
    // and default to local.
    print2::IntrusivePtr<print2::FormatStateVariables> lokal() const { return state.getVariables(2); }
    print2::IntrusivePtr<print2::FormatStateVariables> global() const { return state.getVariables(1); }
    // The result of getText is ignored. Use hat to tell a missing variable from one set to empty
    // text.
    std::string text(const std::string& name, int scope = 2) const {
        std::string wert;
        state.getVariables(scope)->getText(name, wert);
        return wert;
    }
    bool hat(const std::string& name, int scope = 2) const { return state.getVariables(scope)->hasVariable(name); }

    print2::FormatState state;
    print2::IntrusivePtr<print2::DataSetServiceQuorDataImpl> service;
};

// A data field with the given facts.
inline print2::IntrusivePtr<print2::DataItemDataField> feld(const std::string& pfad, const std::string& wert,
                                                           const std::string& feldformat = "String",
                                                           int nachkommastellen = -1,
                                                           const std::string& format = std::string()) {
    // Wraps a fresh AbstractDataItem, so getDataItem has an item that tests can add properties to.
    // The defaults are a String format, -1 decimals and an empty format, and the mzi is always 1.
    print2::IntrusivePtr<print2::DataItemDataField> f(
        new print2::DataItemDataField(print2::IntrusivePtr<print2::AbstractDataItem>(new print2::AbstractDataItem)));
    f->setPfadName(pfad);
    f->setWert(wert);
    f->setFeldformatName(feldformat);
    f->setAnzahlNachkommastellen(nachkommastellen);
    f->setFormat(format);
    f->setMzi(1);
    return f;
}

} // namespace druckfakes

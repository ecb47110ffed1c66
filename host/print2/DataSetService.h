#pragma once
#include "host/iface/HostApi.h"
#include "host/iface/IPrintDaten.h"
#include "host/print2/BaseObject.h"
#include "host/print2/DataField.h"

#include <string>

namespace quor::print2 {

// The engine's access to the data of the payload block being printed: the
// IPrintDaten handed to the engine, the field being printed and fields by name.
// The print state holds it under getDataSetServiceName().
class QUOR_HOST_API DataSetServiceQuorDataImpl : public BaseObject {
public:
    explicit DataSetServiceQuorDataImpl(plugin2::iface::IPrintDaten* daten);
    ~DataSetServiceQuorDataImpl() override;

    // The service's name in the print state.
    static const std::string& getDataSetServiceName();

    // The print data handed to the engine; null when there are none.
    plugin2::iface::IPrintDaten* getPrintDaten() const { return daten_; }
    // The field the engine is printing; null between fields.
    const IntrusivePtr<DataField>& getCurrentDataField() const { return aktuell_; }
    void setCurrentDataField(const IntrusivePtr<DataField>& feld) { aktuell_ = feld; }
    // The first value (instance 1, row 1, no sub-area) of a field named by path
    // or id as a data field; null when the block holds none.
    IntrusivePtr<DataField> getDataField(const std::string& name) const;
    // A data field over one value of the block, with its metadata and data item.
    IntrusivePtr<DataItemDataField> erzeugeDataField(const plugin2::iface::IPrintIdentifier& id,
                                                     const std::string& wert) const;

private:
    plugin2::iface::IPrintDaten* daten_;
    IntrusivePtr<DataField> aktuell_;
};

} // namespace quor::print2

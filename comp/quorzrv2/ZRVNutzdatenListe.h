#pragma once
#include "comp/quorzrv2/ZRVDaten.h"
#include "host/iface/INutzdaten.h"

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <vector>

namespace quor::zrv2 {

// The payload blocks of one request in input order, handed to the host as its
// payload list. A block lives as long as any holder keeps it.
class ZRVNutzdatenListe : public quor::plugin2::iface::INutzdaten {
public:
    ZRVNutzdatenListe() = default;
    ZRVNutzdatenListe(const ZRVNutzdatenListe&) = delete;
    ZRVNutzdatenListe& operator=(const ZRVNutzdatenListe&) = delete;
    ~ZRVNutzdatenListe() override;

    // Writes the number of blocks and then every block to the host logger.
    void dump() override;
    // Appends a block; a null block raises std::invalid_argument.
    void add(const boost::shared_ptr<ZRVDaten>& daten);
    // The number of blocks.
    std::size_t size() const { return bloecke_.size(); }
    // The block at a position from 0, owned by the list; beyond the end std::out_of_range.
    ZRVDaten* get(std::size_t position) const;

private:
    std::vector<boost::shared_ptr<ZRVDaten>> bloecke_;
};

} // namespace quor::zrv2

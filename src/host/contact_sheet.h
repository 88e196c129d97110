#pragma once

#include "host/bitmap.h"

namespace pipkin {

/// Many frames on one page, each small and with a caption.
class ContactSheet {
public:
    explicit ContactSheet(int columns = 4, int frameWidth = 480) : columns_(columns), frameWidth_(frameWidth) {}

    /// Keeps only a small copy.
    void add(const Bitmap& frame, std::string caption);
    bool empty() const { return cells_.empty(); }

    /// The frames in rows, in the order added.
    Bitmap compose() const;

private:
    struct Cell {
        Bitmap frame;
        std::string caption;
    };

    int columns_;
    int frameWidth_;
    std::vector<Cell> cells_;
};

}  // namespace pipkin

#pragma once
// A page that can hold edits not yet saved. Before such a page is closed,
// emptied or given another record, mayLeave asks "Salvare le modifiche?":
// "Sì" runs the page's own save and goes on only when that stored the
// edits, "No" drops them, "Annulla" (the default) stays with everything as
// it is (the fields, the row lock).

class UnsavedEdits {
public:
    virtual ~UnsavedEdits() = default;

    // The page shows something other than what it loaded, or than a new
    // record as it starts.
    virtual bool hasUnsavedEdits() const = 0;
    // Runs the page's save, with its checks and questions; true when the
    // edits are stored.
    virtual bool saveEdits() = 0;
};

// True when the caller may go on: nothing to save, saved, or dropped.
bool mayLeave(UnsavedEdits &page);

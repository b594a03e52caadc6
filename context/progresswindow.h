#pragma once
// The progress window "% Completed" of the interpretation reports as the
// report builders see it. The shell makes the window (Context's
// makeProgressWindow); without it a report runs with no window shown.

namespace zen {

class ProgressWindowPort {
public:
    virtual ~ProgressWindowPort() = default;
    virtual void Load() = 0; // shows it
    virtual void Unload() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void ClearBar() = 0;
    // The bar for `done` of `total` steps.
    virtual void DrawProgress(int done, int total) = 0;
};

} // namespace zen

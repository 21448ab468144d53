#pragma once

namespace volt {

// A screen that reacts to the device's back key.
class PantallaBase {
public:
    virtual ~PantallaBase() = default;
    virtual void onBackButton() = 0;
};

} // namespace volt

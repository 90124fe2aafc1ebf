#include "core/error_box.h"

#include "platform/desktop/message_box.h"

namespace vantrell {

void ReportError(const Failure &failure)
{
    ShowMessage("Error occurred. \rReason" + failure.Description(), MessageStyle::Exclamation,
                "Problem occurred !");
}

bool ReportOnFailure(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const Failure &failure) {
        ReportError(failure);
        return false;
    }
}

} // namespace vantrell

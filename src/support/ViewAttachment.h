#pragma once

#include <functional>
#include <vector>

// A view attached to the presenter that draws on it, as long as this lives:
// destroying it, or assigning another, detaches the view, so that a page
// that goes away never leaves a presenter drawing on it. A presenter made of
// several joins their attachments into one.
class [[nodiscard]] ViewAttachment
{
public:
    ViewAttachment() = default;
    explicit ViewAttachment(std::function<void()> detach);
    ViewAttachment(ViewAttachment &&other) noexcept;
    ViewAttachment &operator=(ViewAttachment &&other) noexcept;
    ViewAttachment(const ViewAttachment &) = delete;
    ViewAttachment &operator=(const ViewAttachment &) = delete;
    ~ViewAttachment();

    // other's views are detached with these, in the order joined.
    ViewAttachment &join(ViewAttachment other);
    void detach();

private:
    std::vector<std::function<void()>> m_detach;
};

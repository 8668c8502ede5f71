#include "support/ViewAttachment.h"

#include <utility>

ViewAttachment::ViewAttachment(std::function<void()> detach)
{
    if (detach)
        m_detach.push_back(std::move(detach));
}

ViewAttachment::ViewAttachment(ViewAttachment &&other) noexcept
    : m_detach(std::exchange(other.m_detach, {}))
{
}

ViewAttachment &ViewAttachment::operator=(ViewAttachment &&other) noexcept
{
    if (this != &other) {
        detach();
        m_detach = std::exchange(other.m_detach, {});
    }
    return *this;
}

ViewAttachment::~ViewAttachment()
{
    detach();
}

ViewAttachment &ViewAttachment::join(ViewAttachment other)
{
    for (auto &detach : std::exchange(other.m_detach, {}))
        m_detach.push_back(std::move(detach));
    return *this;
}

void ViewAttachment::detach()
{
    for (const auto &detach : std::exchange(m_detach, {}))
        detach();
}

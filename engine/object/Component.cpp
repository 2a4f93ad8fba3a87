/*
 * Answers through the owning object: with no owner, GetTransform gives null and CompareTag false,
 * while ReceiveMessage by default recognises no message.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"

namespace engine
{

Component::~Component() = default;

Transform* Component::GetTransform() const { return m_GameObject ? m_GameObject->GetTransform() : nullptr; }

bool Component::CompareTag(std::string_view tag) const { return m_GameObject && m_GameObject->CompareTag(tag); }

bool Component::ReceiveMessage(std::string_view, const std::any&) { return false; }

} // namespace engine

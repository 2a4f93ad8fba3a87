#pragma once
#include "engine/object/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine
{

// A shader by name. The renderer backend maps the names to its programs; here a shader is its
// name and its default render queue. Find makes the shader on first use, so every name works.
class Shader : public Object
{
public:
    explicit Shader(std::string name) : Object(std::move(name)) {}

    static std::shared_ptr<Shader> Find(std::string_view name);

    // 2000 opaque geometry, 2450 alpha-tested, 3000 transparent.
    int RenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    // Stable small ids for property names, the same for the whole run.
    static int PropertyToID(std::string_view name);
    // The name behind an id; empty for an id never handed out.
    static std::string PropertyName(int id);

private:
    int m_RenderQueue = 2000;
};

} // namespace engine

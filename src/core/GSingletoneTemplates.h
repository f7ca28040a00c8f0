#pragma once
// Who makes the instance of a component singleton's object template (the
// attribute's template path): the start-up's template tool, which binds itself
// at start-up. Unbound, a singleton with a template path is made as a new scene
// object, as one without.

#include <string>

namespace engine {
class GameObject;
}

using GSingletoneTemplateAllocator = engine::GameObject* (*)(const std::string& path);
void BindSingletoneTemplateAllocator(GSingletoneTemplateAllocator allocator);

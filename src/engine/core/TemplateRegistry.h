#pragma once
// Named builders of view subtrees ("PopupMessage", "ItemClan", …). Creating one makes a root
// view named after the template, lets the builder fill it, and only then wakes its components,
// so an Awake can rely on the whole subtree being there.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class Runtime;
class View;

class TemplateRegistry {
public:
    using Builder = std::function<void(View& root)>;

    explicit TemplateRegistry(Runtime& runtime) : runtime_(runtime) {}

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    // The new root under parent (the scene root when null), or null after logging an error
    // when no such template exists or its builder failed.
    View* Create(std::string_view name, View* parent = nullptr);

private:
    Runtime& runtime_;
    std::map<std::string, Builder, std::less<>> builders_;
};

} // namespace Engine

// A registry of products made by type name: a creator per name, and a default product for
// names nobody registered. Emitter shapes and particle affectors are made through it.
#pragma once

#include "vorn_lua.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace vorn_engine {

// Logs a type name that has no creator.
void LogUnknownProduct(const std::string& type);

template <class Product>
class Factory {
public:
    using ProductPtr = std::shared_ptr<Product>;
    using Creator = Product* (*)();

    // The creator slot of that name, made when missing; assigning it replaces the creator.
    Creator& Register(const std::string& name) { return creators_[name]; }

    // A new product of the named type, or (logged) the default product.
    ProductPtr Create(const std::string& name) const {
        const auto it = creators_.find(name);
        if (it != creators_.end() && it->second) return ProductPtr(it->second());
        LogUnknownProduct(name);
        return default_product_;
    }

    // The product that the table's `type` names, loaded from the table by its kind's
    // loader, LoadProduct(Product&, table). An empty product is handed back unloaded.
    ProductPtr CreateFromLua(const StackValue& table) const {
        ProductPtr product = Create(table.GetField("type").ToString());
        if (product) LoadProduct(*product, table);
        return product;
    }

    const ProductPtr& DefaultProduct() const { return default_product_; }

private:
    std::unordered_map<std::string, Creator> creators_;
    ProductPtr default_product_;
};

}  // namespace vorn_engine

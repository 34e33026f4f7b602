/*
 * Turns an XML property list into a ParticleRecipe. `load` builds a Reader, which parses the
 * asset's text with libplist and keeps the tree, then asks it for one key after another. The first
 * value that is missing or mistyped raises an AssetError, so a recipe comes back complete or not
 * at all.
 */
#include "engine/particle_recipe.h"

#include <plist/plist.h>

#include <cstdint>
#include <memory>

#include "engine/runtime.h"

namespace tovel {
namespace {

// Reads the values of one property list, and names the file and the key of whichever is amiss.
class Reader {
public:
    explicit Reader(const std::string& asset) : file(asset) {
        const std::string& xml = platform().assets.text(file);
        plist_t parsed = nullptr;
        plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &parsed);
        // Owned before the check below, so that a throw still frees the tree. Text that cannot be
        // parsed leaves `parsed` null, which throws as well.
        root.reset(parsed);
        if (plist_get_node_type(parsed) != PLIST_DICT) {
            throw AssetError(file, "not a property list");
        }
    }

    double number(const char* key) const { return real(value_of(key), key); }

    ParticleRecipe::Range range(const char* key) const {
        return {element(value_of(key), 0, key), element(value_of(key), 1, key)};
    }

    std::vector<Colour> colours(const char* key) const {
        std::vector<Colour> list;
        for (std::uint32_t i = 0; i < plist_array_get_size(value_of(key)); ++i) {
            plist_t rgba = plist_array_get_item(value_of(key), i);
            list.push_back(
                {element(rgba, 0, key), element(rgba, 1, key), element(rgba, 2, key), element(rgba, 3, key)});
        }
        // `colour_at` blends a colour with the one after it, so it needs two. A missing key counts
        // as an empty array and fails here too.
        if (list.size() < 2) {
            throw bad_value(key);
        }
        return list;
    }

private:
    plist_t value_of(const char* key) const { return plist_dict_get_item(root.get(), key); }
    AssetError bad_value(const char* key) const { return {file, std::string("no valid value for ") + key}; }

    double real(plist_t node, const char* key) const {
        // Integer nodes are refused too: a whole number has to be stored as a real.
        if (plist_get_node_type(node) != PLIST_REAL) {
            throw bad_value(key);
        }
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }

    // An index past the end becomes null, which `real` refuses; a node that is no array has size 0
    // and ends the same way. Surplus items are ignored.
    double element(plist_t array, std::uint32_t index, const char* key) const {
        return real(index < plist_array_get_size(array) ? plist_array_get_item(array, index) : nullptr, key);
    }

    std::string file;
    std::unique_ptr<void, decltype(&plist_free)> root{nullptr, plist_free};
};

}  // namespace

ParticleRecipe ParticleRecipe::load(const std::string& file) {
    const Reader reader(file);
    return {
        .duration = reader.number("duration"),
        .rate = reader.number("rate"),
        .life = reader.range("life"),
        .x = reader.range("x"),
        .y = reader.range("y"),
        .heading = reader.range("heading"),
        .speed = reader.range("speed"),
        .lift = reader.number("lift"),
        .radius = reader.range("radius"),
        .growth = reader.number("growth"),
        .colours = reader.colours("colours"),
    };
}

}  // namespace tovel

/*
 * Walks JSON through readers that each link back to their parent, so that a failure can spell out
 * the way to the bad value. Items, Members and Member hand out child readers, and Fail has Place
 * climb the parents for its text.
 */
#include "engine/content/reader.h"

#include <fmt/core.h>

namespace engine {

std::vector<Reader> Reader::Items() const {
    if (!_value.IsArray()) Fail("expected a list");
    std::vector<Reader> items;
    items.reserve(_value.Items().size());
    for (const Json& item : _value.Items()) items.push_back(Reader(item, *this, "", items.size()));
    return items;
}

std::vector<Reader> Reader::Members() const {
    if (!_value.IsObject()) Fail("expected an object");
    std::vector<Reader> members;
    members.reserve(_value.Items().size());
    for (const Json& item : _value.Items()) members.push_back(Reader(item, *this, _value.Keys()[members.size()], 0));
    return members;
}

Reader Reader::Member(std::string_view key) const {
    const Json* member = _value.Find(key);
    if (!member) Fail(fmt::format("expected an object with \"{}\"", key));
    // Keys and items run in parallel, so the member's offset finds the stored key, which doesn't
    // depend on the life of the caller's text.
    return Reader(*member, *this, _value.Keys()[member - _value.Items().data()], 0);
}

std::string Reader::Place() const {
    if (!_parent) return _context.place;
    const std::string above = _parent->Place();
    // Under "a.json:" the key "tag" gives "a.json: tag", and "x" below that gives "a.json: tag.x".
    if (_parent->_value.IsObject()) return fmt::format("{}{}{}", above, above.ends_with(':') ? ' ' : '.', _key);
    const Json* name = _value.Find("name");
    return name && name->IsText() ? fmt::format("{}[\"{}\"]", above, name->Text())
                                  : fmt::format("{}[{}]", above, _index);
}

void Reader::Fail(std::string_view problem) const {
    const std::string place = Place();
    throw ContentError(fmt::format("{}{} {}", place, place.ends_with(':') ? "" : ":", problem));
}

}  // namespace engine

/*
 * Decodes AMF 3 in two passes. The first parses recursively into a flat node list in which
 * containers hold child indices, so a reference only repeats an index and copies nothing. Each
 * finished container carries its height and its fully expanded size. readValue compares that size
 * with the remaining budgets before the second pass, materialize, builds the real tree. Failures
 * travel up as kNone or false, and the first message is the one kept.
 */
#include "engine/platform/Amf3Reader.h"

#include <algorithm>
#include <cstring>
#include <cstdio>

#include "engine/platform/Amf3.h"

namespace engine {

namespace {
constexpr std::uint64_t kSaturated = std::uint64_t(1) << 62;

// Totals stop at 2^62. With both operands no larger than that, a + b is at most 2^63 and cannot
// wrap, however often shared children are counted.
std::uint64_t addSat(std::uint64_t a, std::uint64_t b) { return std::min(a + b, kSaturated); }

// Names the markers that are recognised but refused; null makes the caller report the marker in
// hex.
const char* markerName(std::uint8_t marker) {
    switch (marker) {
        case 0x07: return "xml-doc";
        case 0x08: return "date";
        case 0x0B: return "xml";
        case 0x0C: return "byte-array";
        case 0x0D: return "vector-int";
        case 0x0E: return "vector-uint";
        case 0x0F: return "vector-double";
        case 0x10: return "vector-object";
        case 0x11: return "dictionary";
        default: return nullptr;
    }
}
}  // namespace

// The budgets cover all values read by this reader, not each one alone. For 100 input bytes the
// node budget is 16 * 100 + 4096 = 5696.
Amf3Reader::Amf3Reader(std::span<const std::uint8_t> bytes)
    : bytes_(bytes),
      // Plain data costs at least a byte per node and per string byte; only references expand. These
      // allow generous reuse of keys and shared sub-values while keeping the worst case proportional.
      nodeBudget_(16 * std::uint64_t(bytes.size()) + 4096),
      stringBudget_(64 * std::uint64_t(bytes.size()) + (1u << 20)) {}

// Later messages are ignored, so an outer failure cannot hide the first cause. The position is
// taken from pos_ at this moment, so callers must not move it before reporting.
std::uint32_t Amf3Reader::fail(std::string message) {
    if (error_.empty()) error_ = "AMF3 decode: " + std::move(message) + " at byte " + std::to_string(pos_);
    return kNone;
}

bool Amf3Reader::readByte(std::uint8_t& b) {
    if (pos_ >= bytes_.size()) return false;
    b = bytes_[pos_++];
    return true;
}

// The first three bytes give 7 bits each, their top bit telling that another byte follows; a
// fourth gives all 8, which makes 29. For example, 0x81 0x00 reads as (1 << 7) | 0 = 128.
bool Amf3Reader::readU29(std::uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
        std::uint8_t b;
        if (!readByte(b)) return false;
        if (i == 3) {
            v = (v << 8) | b;
            return true;
        }
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80)) return true;
    }
    return true;
}

bool Amf3Reader::readDouble(double& d) {
    if (bytes_.size() - pos_ < 8) return false;
    std::uint64_t bits = 0;
    // The first byte is the most significant; shifting builds the same number whatever the byte
    // order of the host.
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | bytes_[pos_++];
    std::memcpy(&d, &bits, sizeof d);  // std::bit_cast is missing from the web build's library
    return true;
}

// Gives an index into strings_, not the text. The low bit of the header tells inline text from a
// reference: 0x07 announces 3 bytes of text, 0x02 refers to entry 1 of stringRefs_.
bool Amf3Reader::readString(std::uint32_t& index) {
    std::uint32_t header;
    if (!readU29(header)) return truncated(), false;
    if (!(header & 1)) {
        const std::uint32_t ref = header >> 1;
        if (ref >= stringRefs_.size())
            return fail("string reference " + std::to_string(ref) + " out of range"), false;
        index = stringRefs_[ref];
        return true;
    }
    const std::uint32_t length = header >> 1;
    // Slot 0 of strings_ is the empty string put there by readValue. It gets no reference number,
    // so callers can test for an empty string by comparing the index with 0.
    if (length == 0) {
        index = 0;
        return true;
    }
    if (length > bytes_.size() - pos_) return truncated(), false;
    index = static_cast<std::uint32_t>(strings_.size());
    strings_.emplace_back(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    stringRefs_.push_back(index);
    return true;
}

// Adding may move the whole list, so callers hold on to the index and not to a Node reference.
std::uint32_t Amf3Reader::addNode(Node node) {
    nodes_.push_back(std::move(node));
    return static_cast<std::uint32_t>(nodes_.size() - 1);
}

// Needs all children finished, since their totals are summed as they stand. A shared child counts
// at each use: an array holding a 10-node value and a reference to it has 1 + 10 + 10 = 21 nodes.
void Amf3Reader::finish(Node& node) {
    node.height = 1;
    node.nodes = 1;
    node.stringBytes = 0;
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        const Node& child = nodes_[node.items[i]];
        node.height = std::max(node.height, child.height + 1);
        node.nodes = addSat(node.nodes, child.nodes);
        node.stringBytes = addSat(node.stringBytes, child.stringBytes);
        if (i < node.keys.size()) node.stringBytes = addSat(node.stringBytes, strings_[node.keys[i]].size());
    }
    node.complete = true;
}

std::uint32_t Amf3Reader::reference(std::uint32_t index, int level) {
    if (index >= objectRefs_.size()) return fail("object reference " + std::to_string(index) + " out of range");
    const std::uint32_t target = objectRefs_[index];
    const Node& node = nodes_[target];
    // Only a container whose members are still being read is incomplete here, so the reference
    // would lead back into its own ancestor.
    if (!node.complete) return fail("object reference " + std::to_string(index) + " is cyclic");
    // The target's whole subtree will nest at this place. With a limit of 256, a target of height
    // 3 is accepted at level 253 and refused at 254.
    if (level + node.height > Amf3::kMaxDepth)
        return fail("nesting deeper than " + std::to_string(Amf3::kMaxDepth));
    return target;
}

// The level is the number of containers around this value, 0 for the top one.
std::uint32_t Amf3Reader::readNode(int level) {
    const std::size_t start = pos_;
    std::uint8_t marker;
    if (!readByte(marker)) return truncated();
    Node node;
    switch (marker) {
        case 0x00: node.type = AmfValue::Type::Undefined; break;
        case 0x01: node.type = AmfValue::Type::Null; break;
        case 0x02:
        case 0x03:
            node.type = AmfValue::Type::Boolean;
            node.boolean = marker == 0x03;
            break;
        // 0x1FFFFFFF has bit 28 set and becomes 0x1FFFFFFF - 0x20000000 = -1.
        case 0x04: {
            std::uint32_t u;
            if (!readU29(u)) return truncated();
            // Sign-extend the 29-bit value.
            const std::int32_t i = (u & 0x10000000) ? static_cast<std::int32_t>(u) - 0x20000000 : static_cast<std::int32_t>(u);
            node.type = AmfValue::Type::Number;
            node.number = i;
            break;
        }
        case 0x05:
            node.type = AmfValue::Type::Number;
            if (!readDouble(node.number)) return truncated();
            break;
        case 0x06:
            node.type = AmfValue::Type::String;
            if (!readString(node.string)) return kNone;
            // Strings do not pass through finish(), so their size is recorded here for the budget.
            node.stringBytes = strings_[node.string].size();
            break;
        case 0x09: return readArray(level);
        case 0x0A: return readObject(level);
        default: {
            // Step back so that the error names the marker's own byte.
            pos_ = start;
            if (const char* name = markerName(marker)) return fail(std::string("unsupported marker ") + name);
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02x", marker);
            return fail(std::string("unknown marker ") + hex);
        }
    }
    node.complete = true;
    return addNode(std::move(node));
}

std::uint32_t Amf3Reader::readArray(int level) {
    std::uint32_t header;
    if (!readU29(header)) return truncated();
    if (!(header & 1)) return reference(header >> 1, level);
    if (level + 1 > Amf3::kMaxDepth) return fail("nesting deeper than " + std::to_string(Amf3::kMaxDepth));
    const std::uint32_t count = header >> 1;

    Node container;
    container.type = AmfValue::Type::Array;
    const std::uint32_t self = addNode(std::move(container));
    // Registered before its elements are read: reference numbers follow the order in which
    // containers begin, and an element that refers to this array is found incomplete.
    objectRefs_.push_back(self);

    std::uint32_t key;
    if (!readString(key)) return kNone;
    // The associative part ends with an empty key, so an empty first key means there is none.
    if (key != 0) return fail("array with associative part (key \"" + strings_[key] + "\") is not supported");

    // Every element takes at least one byte, so a count beyond the rest of the input is a lie; checking
    // it first keeps a forged count from reserving memory.
    if (count > bytes_.size() - pos_) return truncated();
    std::vector<std::uint32_t> items;
    items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t child = readNode(level + 1);
        if (child == kNone) return kNone;
        items.push_back(child);
    }
    // Looked up only now, because reading the elements adds nodes and may have moved this one.
    Node& node = nodes_[self];
    node.items = std::move(items);
    finish(node);
    return self;
}

std::uint32_t Amf3Reader::readObject(int level) {
    std::uint32_t header;
    if (!readU29(header)) return truncated();
    if (!(header & 1)) return reference(header >> 1, level);
    if (level + 1 > Amf3::kMaxDepth) return fail("nesting deeper than " + std::to_string(Amf3::kMaxDepth));

    std::uint32_t traitsIndex;
    // Bit 1 tells inline traits from a reference to earlier ones. Header 0x05 refers to traits 1;
    // 0x0B carries inline traits that are dynamic with no sealed members; 0x13 has one sealed
    // member and is not dynamic.
    if (!(header & 2)) {
        traitsIndex = header >> 2;
        if (traitsIndex >= traits_.size())
            return fail("traits reference " + std::to_string(traitsIndex) + " out of range");
    } else {
        Traits traits;
        traits.externalizable = (header & 4) != 0;
        traits.dynamic = (header & 8) != 0;
        const std::uint32_t sealedCount = header >> 4;
        if (!readString(traits.className)) return kNone;
        if (!traits.externalizable) {
            // Each name takes at least one byte, so a larger count cannot be met; testing it first
            // avoids a huge reserve.
            if (sealedCount > bytes_.size() - pos_) return truncated();
            traits.sealed.reserve(sealedCount);
            for (std::uint32_t i = 0; i < sealedCount; ++i) {
                std::uint32_t name;
                if (!readString(name)) return kNone;
                traits.sealed.push_back(name);
            }
        }
        traitsIndex = static_cast<std::uint32_t>(traits_.size());
        traits_.push_back(std::move(traits));
    }
    if (traits_[traitsIndex].externalizable)
        return fail("externalizable object of class \"" + strings_[traits_[traitsIndex].className] + "\" is not supported");

    Node container;
    container.type = AmfValue::Type::Object;
    const std::uint32_t self = addNode(std::move(container));
    objectRefs_.push_back(self);

    std::vector<std::uint32_t> keys;
    std::vector<std::uint32_t> items;
    // Copy what we need: traits_ may grow while members are read.
    const std::vector<std::uint32_t> sealed = traits_[traitsIndex].sealed;
    const bool dynamic = traits_[traitsIndex].dynamic;
    // Sealed members are sent as bare values; their names come from the traits, in the same order.
    for (std::uint32_t name : sealed) {
        const std::uint32_t child = readNode(level + 1);
        if (child == kNone) return kNone;
        keys.push_back(name);
        items.push_back(child);
    }
    if (dynamic) {
        for (;;) {
            std::uint32_t name;
            if (!readString(name)) return kNone;
            // An empty name ends the dynamic members.
            if (name == 0) break;
            const std::uint32_t child = readNode(level + 1);
            if (child == kNone) return kNone;
            keys.push_back(name);
            items.push_back(child);
        }
    }
    Node& node = nodes_[self];
    node.keys = std::move(keys);
    node.items = std::move(items);
    finish(node);
    return self;
}

// Copies a shared node at every use, so it must run only after the budget check. The depth checks
// made while parsing also bound this recursion.
AmfValue Amf3Reader::materialize(std::uint32_t index) const {
    const Node& node = nodes_[index];
    switch (node.type) {
        case AmfValue::Type::Undefined: return AmfValue();
        case AmfValue::Type::Null: return AmfValue(nullptr);
        case AmfValue::Type::Boolean: return AmfValue(node.boolean);
        case AmfValue::Type::Number: return AmfValue(node.number);
        case AmfValue::Type::String: return AmfValue(strings_[node.string]);
        case AmfValue::Type::Array: {
            AmfValue::Array items;
            items.reserve(node.items.size());
            for (std::uint32_t child : node.items) items.push_back(materialize(child));
            return AmfValue(std::move(items));
        }
        case AmfValue::Type::Object: {
            AmfValue::Object members;
            members.reserve(node.items.size());
            for (std::size_t i = 0; i < node.items.size(); ++i)
                members.emplace_back(strings_[node.keys[i]], materialize(node.items[i]));
            return AmfValue(std::move(members));
        }
    }
    return AmfValue();
}

std::optional<AmfValue> Amf3Reader::readValue() {
    // References count from the start of each value, so the tables are emptied; pos_ and the
    // budgets carry on.
    nodes_.clear();
    strings_.assign(1, std::string());
    stringRefs_.clear();
    objectRefs_.clear();
    traits_.clear();

    const std::uint32_t root = readNode(0);
    if (root == kNone) return std::nullopt;
    const Node& top = nodes_[root];
    if (top.nodes > nodeBudget_ || top.stringBytes > stringBudget_) {
        fail("references expand beyond the size limit");
        return std::nullopt;
    }
    // Cannot wrap, as both totals were just found to be within the budgets.
    nodeBudget_ -= top.nodes;
    stringBudget_ -= top.stringBytes;
    AmfValue value = materialize(root);
    nodes_.clear();
    return value;
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/AmfValue.h"

namespace engine {

// Reads AMF 3 values from a byte buffer (see Amf3.h for what is accepted). Each readValue call starts with
// fresh reference tables.
//
// A value is first read into a flat node list in which references simply point at earlier nodes, then
// copied out into an AmfValue tree. Each node knows the size and height of the tree it stands for, so a
// stream whose references would expand into an oversized or overly deep tree is refused before anything
// is copied.
class Amf3Reader {
public:
    explicit Amf3Reader(std::span<const std::uint8_t> bytes);

    bool atEnd() const { return pos_ >= bytes_.size(); }
    std::size_t position() const { return pos_; }

    // Reads the next value, or returns nullopt with error() set.
    std::optional<AmfValue> readValue();
    const std::string& error() const { return error_; }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    struct Node {
        AmfValue::Type type = AmfValue::Type::Undefined;
        bool boolean = false;
        bool complete = false;
        double number = 0.0;
        std::uint32_t string = 0;         // index into strings_ for strings
        std::vector<std::uint32_t> items;  // children: array elements or member values
        std::vector<std::uint32_t> keys;   // member keys (indices into strings_), parallel to items
        int height = 0;                    // 0 for scalars, 1 + tallest child for containers
        std::uint64_t nodes = 1;           // size of the expanded tree, saturating
        std::uint64_t stringBytes = 0;     // string and key bytes of the expanded tree, saturating
    };
    struct Traits {
        bool dynamic = false;
        bool externalizable = false;
        std::uint32_t className = 0;
        std::vector<std::uint32_t> sealed;
    };

    std::uint32_t readNode(int level);
    std::uint32_t readArray(int level);
    std::uint32_t readObject(int level);
    std::uint32_t reference(std::uint32_t index, int level);
    std::uint32_t addNode(Node node);
    void finish(Node& node);
    AmfValue materialize(std::uint32_t index) const;

    bool readByte(std::uint8_t& b);
    bool readU29(std::uint32_t& v);
    bool readDouble(double& d);
    bool readString(std::uint32_t& index);  // index into strings_

    std::uint32_t fail(std::string message);
    std::uint32_t truncated() { return fail("truncated input"); }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::string error_;

    // Per value.
    std::vector<Node> nodes_;
    std::vector<std::string> strings_;      // strings_[0] is ""
    std::vector<std::uint32_t> stringRefs_;  // the string reference table
    std::vector<std::uint32_t> objectRefs_;  // the object reference table (node indices)
    std::vector<Traits> traits_;

    // Over the whole input: how much expanded output is still allowed.
    std::uint64_t nodeBudget_;
    std::uint64_t stringBudget_;
};

}  // namespace engine

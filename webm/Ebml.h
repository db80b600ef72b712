#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

// The EBML coding that WebM files are made of: elements of an id, a size and
// a body, both numbers of a variable length whose first byte tells it.
namespace ebml {

// A size whose bits are all ones: the element runs on until its parent's end
// or the next element that cannot be its child.
inline constexpr std::size_t UnknownSize = std::numeric_limits<std::size_t>::max();

struct THeader {
    std::uint32_t Id = 0;
    std::size_t Size = 0;  // UnknownSize when the writer left it open
    std::size_t Start = 0; // where the id begins
    std::size_t Body = 0;  // where the body begins
};

// The element header at `at`; none when it is no valid EBML or when its
// header or its known size runs past the end of `data`.
std::optional<THeader> ReadHeader(std::span<const std::uint8_t> data, std::size_t at);

// A variable-length number without its marker, as a block's track number is
// written, and its length in bytes.
struct TNumber {
    std::uint64_t Value = 0;
    std::size_t Length = 0;
};
std::optional<TNumber> ReadVariable(std::span<const std::uint8_t> data, std::size_t at);

// A big-endian unsigned number of up to 8 bytes, as unsigned elements hold.
std::optional<std::uint64_t> ReadUnsigned(std::span<const std::uint8_t> body);

void WriteId(std::vector<std::uint8_t>& out, std::uint32_t id);
void WriteSize(std::vector<std::uint8_t>& out, std::uint64_t size);
void WriteElement(std::vector<std::uint8_t>& out, std::uint32_t id,
                  std::span<const std::uint8_t> body);
void WriteUnsigned(std::vector<std::uint8_t>& out, std::uint32_t id, std::uint64_t value);
// An unsigned element of eight bytes whatever its value, for a field written
// before its value is known.
void WriteFixedUnsigned(std::vector<std::uint8_t>& out, std::uint32_t id, std::uint64_t value);
void WriteFloat(std::vector<std::uint8_t>& out, std::uint32_t id, double value);
// A float element's body of 4 or 8 bytes; none for another size.
std::optional<double> ReadFloat(std::span<const std::uint8_t> body);

} // namespace ebml

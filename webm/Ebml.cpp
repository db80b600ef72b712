/*
 * Turns bytes into EBML ids, sizes and values, and back. Reading goes through ReadNumber, which
 * checks the bounds and leaves the marker bit in; ReadHeader keeps that bit in an id but masks it
 * out of a size, as ReadVariable does for its number. Writing appends to the caller's vector, so
 * an element comes out right only when its id, size and body are written in that order. No state
 * is kept between calls, and input that cannot be read gives an empty optional.
 */
#include "webm/Ebml.h"

#include <bit>
#include <cstring>

namespace ebml {

namespace {

// The length of a variable-length number from its first byte: one more than
// its leading zero bits; none past eight (or four for an id).
std::size_t LengthOf(std::uint8_t first) {
    // 0x1A is 00011010, with three leading zeros, so four bytes. A zero byte gives 9, which
    // ReadNumber refuses under either limit its callers pass.
    return static_cast<std::size_t>(std::countl_zero(first)) + 1;
}

std::optional<TNumber> ReadNumber(std::span<const std::uint8_t> data, std::size_t at,
                                  std::size_t maxLength) {
    if (at >= data.size()) {
        return std::nullopt;
    }
    const std::size_t length = LengthOf(data[at]);
    // The subtraction cannot wrap, because `at` is below data.size() here.
    if (length > maxLength || length > data.size() - at) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        value = (value << 8) | data[at + i];
    }
    return TNumber{value, length};
}

void WriteBigEndian(std::vector<std::uint8_t>& out, std::uint64_t value, std::size_t bytes) {
    for (std::size_t i = bytes; i-- > 0;) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::size_t BytesFor(std::uint64_t value) {
    std::size_t bytes = 1;
    // Stopping at 8 avoids a shift by 64, which is undefined. Zero still takes one byte.
    while (bytes < 8 && (value >> (8 * bytes)) != 0) {
        ++bytes;
    }
    return bytes;
}

} // namespace

std::optional<TNumber> ReadVariable(std::span<const std::uint8_t> data, std::size_t at) {
    auto number = ReadNumber(data, at, 8);
    if (number) {
        // Keeps the seven value bits per byte: 0x81 becomes 1, and 0x40 0x02 becomes 2.
        number->Value &= (std::uint64_t{1} << (7 * number->Length)) - 1;
    }
    return number;
}

std::optional<THeader> ReadHeader(std::span<const std::uint8_t> data, std::size_t at) {
    const auto id = ReadNumber(data, at, 4);
    if (!id) {
        return std::nullopt;
    }
    const auto size = ReadNumber(data, at + id->Length, 8);
    if (!size) {
        return std::nullopt;
    }
    // The marker bit leaves the size; all the rest set means unknown.
    const unsigned bits = 7 * static_cast<unsigned>(size->Length);
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    const std::uint64_t value = size->Value & mask;
    THeader header;
    header.Id = static_cast<std::uint32_t>(id->Value);
    header.Start = at;
    header.Body = at + id->Length + size->Length;
    // Both numbers were read inside `data`, so Body is at most data.size() and the subtraction
    // cannot wrap.
    if (value != mask && value > data.size() - header.Body) {
        return std::nullopt;
    }
    header.Size = value == mask ? UnknownSize : static_cast<std::size_t>(value);
    return header;
}

std::optional<std::uint64_t> ReadUnsigned(std::span<const std::uint8_t> body) {
    if (body.size() > 8) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    // An empty body leaves the value at 0.
    for (const std::uint8_t b : body) {
        value = (value << 8) | b;
    }
    return value;
}

void WriteId(std::vector<std::uint8_t>& out, std::uint32_t id) {
    // The id carries its marker, so its plain byte count is also its coded length: 0x4DBB takes
    // two.
    WriteBigEndian(out, id, BytesFor(id));
}

// The shortest length that holds the size without being all ones.
void WriteSize(std::vector<std::uint8_t>& out, std::uint64_t size) {
    std::size_t length = 1;
    // 126 fits one byte as 0xFE, but 127 would be 0xFF, the unknown size, so it becomes 0x40 0x7F.
    while (length < 8 && size >= (std::uint64_t{1} << (7 * length)) - 1) {
        ++length;
    }
    WriteBigEndian(out, size | (std::uint64_t{1} << (7 * length)), length);
}

void WriteElement(std::vector<std::uint8_t>& out, std::uint32_t id,
                  std::span<const std::uint8_t> body) {
    WriteId(out, id);
    WriteSize(out, body.size());
    out.insert(out.end(), body.begin(), body.end());
}

void WriteUnsigned(std::vector<std::uint8_t>& out, std::uint32_t id, std::uint64_t value) {
    WriteId(out, id);
    const std::size_t bytes = BytesFor(value);
    WriteSize(out, bytes);
    WriteBigEndian(out, value, bytes);
}

void WriteFixedUnsigned(std::vector<std::uint8_t>& out, std::uint32_t id, std::uint64_t value) {
    WriteId(out, id);
    // The constant width lets WriteSegmentBody measure the seek head with zeros and later write
    // the real places at the same length.
    WriteSize(out, 8);
    WriteBigEndian(out, value, 8);
}

void WriteFloat(std::vector<std::uint8_t>& out, std::uint32_t id, double value) {
    WriteId(out, id);
    WriteSize(out, 8);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    WriteBigEndian(out, bits, 8);
}

std::optional<double> ReadFloat(std::span<const std::uint8_t> body) {
    const auto bits = ReadUnsigned(body);
    if (bits && body.size() == 8) {
        double value = 0;
        std::memcpy(&value, &*bits, sizeof value);
        return value;
    }
    if (bits && body.size() == 4) {
        // The four bytes sit in the low half of the 64 bits, so the cast loses nothing.
        const auto narrow = static_cast<std::uint32_t>(*bits);
        float value = 0;
        std::memcpy(&value, &narrow, sizeof value);
        return static_cast<double>(value);
    }
    return std::nullopt;
}

} // namespace ebml

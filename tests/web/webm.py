"""Reads how long a WebM file a browser's media recorder wrote lasts: the
latest time of any of its blocks (cluster time plus the block's own offset),
in the file's time units, walking its EBML elements; a recorder's live file
carries no duration of its own and leaves its segment's size unknown."""

EBML = 0x1A45DFA3
SEGMENT = 0x18538067
CLUSTER = 0x1F43B675
CUES = 0x1C53BB6B
SEEK_HEAD = 0x114D9B74
BLOCK_GROUP = 0xA0
TIMECODE = 0xE7
SIMPLE_BLOCK = 0xA3
BLOCK = 0xA1
CONTAINERS = {SEGMENT, CLUSTER, BLOCK_GROUP}


def _vint(data, at, keep_marker):
    first = data[at]
    length = 1
    while length <= 8 and not first & (0x80 >> (length - 1)):
        length += 1
    if length > 8 or at + length > len(data):
        raise ValueError("bad EBML number")
    value = first if keep_marker else first & (0xFF >> length)
    for b in data[at + 1:at + length]:
        value = (value << 8) | b
    unknown = not keep_marker and value == (1 << (7 * length)) - 1
    return value, length, unknown


def last_block_time(data):
    """The latest block time in the file; ValueError when it is no WebM."""
    if len(data) < 4 or int.from_bytes(data[:4], "big") != EBML:
        raise ValueError("no EBML header")
    at, cluster_time, latest = 0, 0, None
    while at < len(data):
        element, id_length, _ = _vint(data, at, True)
        size, size_length, unknown = _vint(data, at + id_length, False)
        body = at + id_length + size_length
        if element in CONTAINERS:
            at = body  # walk into it, sized or not
            continue
        end = body + size
        if unknown or end > len(data):
            break  # the file was cut off
        if element == TIMECODE:
            cluster_time = int.from_bytes(data[body:end], "big")
        elif element in (SIMPLE_BLOCK, BLOCK):
            _, track_length, _ = _vint(data, body, False)
            offset = int.from_bytes(data[body + track_length:body + track_length + 2], "big",
                                    signed=True)
            t = cluster_time + offset
            latest = t if latest is None else max(latest, t)
        at = end
    if latest is None:
        raise ValueError("no blocks")
    return latest


def segment_children(data):
    """The ids of the elements directly inside the file's segment, walking it
    only where every one of them is sized (as in a file a player can seek)."""
    at = 0
    ids = []
    while at < len(data):
        element, id_length, _ = _vint(data, at, True)
        size, size_length, unknown = _vint(data, at + id_length, False)
        body = at + id_length + size_length
        if element == SEGMENT and not unknown:
            at = body
            continue
        if unknown:
            raise ValueError(f"element {element:X} of unknown size")
        if at != 0:
            ids.append(element)
        at = body + size
    return ids

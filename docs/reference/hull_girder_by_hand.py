#!/usr/bin/env python3
"""Hand checks of the reference results of the example sections.

docs/reference-results.md says what is checked and how; the figures checked
are pinned in app/tests/test_ExampleReferenceResults.cpp. This script uses
nothing of the program.

Section properties: it reads the NODES, STRAKES, STIFF LOC, STIFF SCANT and
MAIN blocks of examples/bulk_carrier.ke2 itself, lays out every plate and
longitudinal, and sums areas, first and second moments member by member. The
idealisation is the thin-walled one of the rules:
- a plate is a strip along its mid-line (its own inertia about its axis
  included, L t (L^2 sin^2 a + t^2 cos^2 a) / 12 for a strip at angle a);
- a longitudinal is its profile alone (no attached plate: the plate is
  already counted), its heel on the plating's mid-line, its web normal to the
  plating on the side its group names, its flange turned as its side and
  flange codes say; a profile's own inertia is turned with it;
- the bilge arcs are divided into chords as the hull-girder model divides
  them (angles of at most pi/512 plus 0.1 mm of arc), and also integrated
  exactly, to show how little the chords change;
- net scantlings for the hull girder lose half of each corrosion addition:
  a plate t - t_C/2; a profile (web, flange thickness and flange breadth)
  t_C/2 of its own addition, its web height growing by a quarter of the
  plate's addition and, for a flat, bulb or angle, shrinking by a quarter of
  its own;
- a bulb flat in the JIS table keeps the table's area, centre of gravity and
  inertia (the table gives nothing sideways); a bulb not in the table (every
  net bulb) takes area, centre of gravity and inertia J_a from the rules'
  equivalent angle, but no sideways inertia, as the program does for every
  bulb of a tabled series (taking the angle's J_b and J_ab as well would
  raise the net I_y by a few 1e-7 of itself);
- the corrosion additions are worked out by hand in Corrosion below from the
  compartments on both faces of each member.
It gives the fully plastic moment of the gross and of the net section, each
labelled: an ultimate moment is bounded by the plastic moment of the same
scantlings. For the net sections also the first yield moments and the shear
force at which the side shell reaches its permissible shear stress, the
plausibility bounds of the ultimate moments and the permissible shear force.

Rule formulas: the figures the rules give from the ship's data, and those
they give from the pressures and hull-girder stresses of the run (listed in
RUN_INPUTS and DECK_BUCKLING, taken from the run, not worked out again).

Run: python3 docs/reference/hull_girder_by_hand.py [examples/bulk_carrier.ke2]
"""

import math
import pathlib
import sys

D = 20.0  # depth to the strength deck, m
B = 32.26  # moulded breadth, m

# Yield stresses of the example's materials 1 AH32, 2 AH36, 3 mild steel.
YIELD = {1: 315.0, 2: 355.0, 3: 235.0}

# JIS bulb flats: (hw, tw) -> area cm2, centre of gravity above the heel cm,
# inertia about it cm4 (the published table).
JIS_BULBS = {
    (180, 9.5): (21.06, 10.51, 671.0),
    (200, 10): (25.23, 11.84, 997.0),
    (230, 11): (31.98, 13.64, 1680.0),
    (250, 12): (38.13, 14.9, 2360.0),
}


# ---------------------------------------------------------------- the file

def read_items(path):
    """Blocks of every section item: {item: {block name: [data lines]}}.

    The database also holds torsion models and bulkhead arrangements: the
    word after an item's number names its kind, and only sections are
    kept."""
    lines = path.read_bytes().decode("cp1252").replace("\r\n", "\n").split("\n")
    items, kinds, item, block, expect_number, expect_kind = {}, {}, None, None, False, False
    for line in lines:
        if line.startswith("------------------"):
            block = line.strip("- ").strip()
            expect_number = block == "SECTION"
            continue
        if line.startswith("*"):
            continue
        if expect_number:
            item, expect_number, expect_kind = int(line), False, True
            items[item] = {}
            continue
        if expect_kind:
            kinds[item], expect_kind = line.strip(), False
            continue
        if item is not None and block:
            items[item].setdefault(block, []).append(line)
    return {n: blocks for n, blocks in items.items() if kinds.get(n) == "SECTION"}


def numbers(line):
    return [float(v) for v in line.replace("\t", " ").split()]


# ---------------------------------------------------------------- geometry

class Panel:
    """A polyline of straight segments and circular arcs, walked by arc
    length s from its first node."""

    def __init__(self, nodes):
        self.nodes = nodes  # [(y, z, shape code, signed radius)]
        self.segments = []  # (kind, s0, length, data)
        s = 0.0
        for (y0, z0, _, _), (y1, z1, shape, radius) in zip(nodes, nodes[1:]):
            if shape == 3:
                arc = Arc((y0, z0), (y1, z1), radius)
                self.segments.append(("arc", s, arc.length, arc))
                s += arc.length
            else:
                length = math.hypot(y1 - y0, z1 - z0)
                self.segments.append(("line", s, length, ((y0, z0), (y1, z1))))
                s += length
        self.length = s

    def point_at(self, s):
        if self.length < s < self.length + 1e-3:  # widths to the millimetre
            s = self.length
        for kind, s0, length, data in self.segments:
            if s <= s0 + length + 1e-12:
                f = min(max((s - s0) / length, 0.0), 1.0)
                if kind == "arc":
                    return data.point_at(f)
                (y0, z0), (y1, z1) = data
                return (y0 + f * (y1 - y0), z0 + f * (z1 - z0))
        raise ValueError("s beyond the panel")

    def direction_at(self, s):
        for kind, s0, length, data in self.segments:
            if s < s0 + length - 1e-9:
                if kind == "arc":
                    return data.direction_at((s - s0) / length)
                (y0, z0), (y1, z1) = data
                return ((y1 - y0) / length, (z1 - z0) / length)
        (y0, z0), (y1, z1) = self.segments[-1][3]
        length = self.segments[-1][2]
        return ((y1 - y0) / length, (z1 - z0) / length)

    def s_at_coordinate(self, axis, start_s, distance):
        """The abscissa at `distance` along Y (axis 0) or Z (axis 1) from the
        point at start_s, walking forward along the panel."""
        if axis is None:  # by length along the panel
            return start_s + distance
        origin = self.point_at(start_s)[axis]
        for kind, s0, length, data in self.segments:
            if s0 + length < start_s - 1e-12:
                continue
            a = self.point_at(max(s0, start_s))[axis]
            b = self.point_at(s0 + length)[axis]
            target_moved = abs(b - origin)
            if target_moved >= distance - 1e-9:
                if kind == "arc":
                    if abs(target_moved - distance) < 1e-9:
                        return s0 + length
                    raise ValueError("position inside an arc")
                lo = max(s0, start_s)
                return lo + (s0 + length - lo) * (distance - abs(a - origin)) / abs(b - a)
        raise ValueError("position beyond the panel")


class Arc:
    def __init__(self, p0, p1, radius):
        (y0, z0), (y1, z1) = p0, p1
        c = math.hypot(y1 - y0, z1 - z0) / 2.0
        r = abs(radius)
        h = math.sqrt(r * r - c * c)
        ny, nz = -(z1 - z0) / (2 * c), (y1 - y0) / (2 * c)  # left normal
        sign = 1.0 if radius > 0 else -1.0  # positive: centre on the left
        self.centre = ((y0 + y1) / 2 + sign * h * ny, (z0 + z1) / 2 + sign * h * nz)
        self.r = r
        self.a0 = math.atan2(z0 - self.centre[1], y0 - self.centre[0])
        a1 = math.atan2(z1 - self.centre[1], y1 - self.centre[0])
        sweep = a1 - self.a0
        while sweep > math.pi:
            sweep -= 2 * math.pi
        while sweep < -math.pi:
            sweep += 2 * math.pi
        self.sweep = sweep
        self.length = r * abs(sweep)

    def point_at(self, f):
        a = self.a0 + f * self.sweep
        return (self.centre[0] + self.r * math.cos(a), self.centre[1] + self.r * math.sin(a))

    def direction_at(self, f):
        """Unit tangent in the direction of the panel."""
        a = self.a0 + f * self.sweep
        turn = 1.0 if self.sweep > 0 else -1.0
        return (-turn * math.sin(a), turn * math.cos(a))

    def chords(self):
        """Number of chords of the fine hull-girder model."""
        theta, alpha = abs(self.sweep), math.pi / 512.0
        n = max(int(math.floor(theta / alpha)) - 6, 3)
        while theta / n - alpha > 1e-4 / self.r:
            n += 1
        return n


# ---------------------------------------------------------------- profiles

def profile(kind, hw, tw, bf, tf):
    """Area (mm2), centre of gravity (lateral, along the web; mm) and
    inertiae about it (along-web axis J_a, lateral J_b, product J_ab; mm4) of
    a profile with its heel at the origin, web along +z, flange towards +y."""
    if kind == 1:  # flat bar
        return hw * tw, (0.0, hw / 2), (tw * hw ** 3 / 12, hw * tw ** 3 / 12, 0.0)
    if kind == 2:  # bulb flat
        row = JIS_BULBS.get((hw, tw))
        if row:
            area, zg, inertia = row
            return area * 100, (0.0, zg * 10), (inertia * 1e4, 0.0, 0.0)
        # Not in the table (every net bulb): the rules' equivalent angle of
        # the same total height, but, as for every bulb of a tabled series,
        # nothing sideways (J_b = J_ab = 0: the bulb is taken as symmetric).
        tf_eq = hw / 9.2 - 2
        alpha = 1.1 + (120 - hw) ** 2 / 3000 if hw <= 120 else 1.0
        area, cg, (ja, _, _) = profile(3, hw, tw, alpha * (hw / 6.7 + tw - 2) + tw, tf_eq)
        return area, cg, (ja, 0.0, 0.0)
    if kind == 3:  # angle: hw is the total height, the flange on top
        h = hw - tf
        parts = [(h * tw, 0.0, h / 2, tw, h), (bf * tf, (bf - tw) / 2, h + tf / 2, bf, tf)]
    elif kind == 4:  # T-bar: hw is the web below the flange
        parts = [(hw * tw, 0.0, hw / 2, tw, hw), (bf * tf, 0.0, hw + tf / 2, bf, tf)]
    else:
        raise ValueError("profile type %d" % kind)
    area = sum(p[0] for p in parts)
    yg = sum(p[0] * p[1] for p in parts) / area
    zg = sum(p[0] * p[2] for p in parts) / area
    ja = sum(p[0] * (p[2] - zg) ** 2 + p[3] * p[4] ** 3 / 12 for p in parts)
    jb = sum(p[0] * (p[1] - yg) ** 2 + p[4] * p[3] ** 3 / 12 for p in parts)
    jab = sum(p[0] * (p[1] - yg) * (p[2] - zg) for p in parts)
    return area, (yg, zg), (ja, jb, jab)


def net_profile(kind, hw, tw, bf, tf, t_c, t_c_plate):
    """The hull-girder net profile: half of each addition lost."""
    c, cp = t_c / 2, t_c_plate / 2
    if kind in (1, 2):
        return kind, hw - c / 2 + cp / 2, tw - c, bf, tf
    grow = -c / 2 if kind == 3 else c / 2  # a T-bar's flange moves up as it thins
    return kind, hw + grow + cp / 2, tw - c, bf - c, tf - c


# ---------------------------------------------------------------- the section

class Sum:
    def __init__(self):
        self.area = self.first = self.second = 0.0

    def add(self, area, z, own=0.0):
        self.area += area
        self.first += area * z
        self.second += area * z * z + own

    def na(self):
        return self.first / self.area

    def inertia(self):
        return self.second - self.area * self.na() ** 2


def build(blocks, corrosion, exact_arcs):
    """Plates and profiles of one item: lists of (panel, ...) tuples."""
    raw = {}
    for line in blocks["NODES"]:
        v = numbers(line)
        raw.setdefault(int(v[0]), []).append((v[1], v[2], int(v[7]), v[10]))
    panels = {k: Panel(n) for k, n in raw.items()}
    names = [line.split("\t")[0].strip() for line in blocks["PANELS"]]

    # Grades by zone (MAIN: Mat(1..3) of the neutral, deck and bottom zones,
    # Mext(1) the top of the bottom zone, Mext(2) the depth of the deck zone).
    main = numbers(blocks["MAIN"][1])
    neutral, deck, bottom, bottom_top, deck_depth = int(main[4]), int(main[5]), int(main[6]), main[7], main[8]

    def grade(material, z_mid):
        if material == 0:
            material = deck if z_mid >= D - deck_depth else bottom if z_mid <= bottom_top else neutral
        return YIELD[material]

    bounds = {}
    by_panel = {}
    for line in blocks["STRAKES"]:
        v = numbers(line)
        by_panel.setdefault(int(v[0]), []).append((v[1], v[2], int(v[3]), int(v[6])))
    for k, strakes in by_panel.items():
        panel, s, edges = panels[k], 0.0, []
        for width, t, cot, material in strakes:
            axis = {1: 0, 2: 1}.get(cot)
            e = panel.s_at_coordinate(axis, s, width)
            z_mid = 0.5 * (panel.point_at(s)[1] + panel.point_at(e)[1])
            edges.append((s, e, t, grade(material, z_mid)))
            s = e
        # The widths are written to the millimetre: the last strake ends on
        # the panel's last node.
        if abs(s - panel.length) > 1e-3:
            raise ValueError("strakes of panel %d end off its last node" % k)
        edges[-1] = (edges[-1][0], panel.length) + edges[-1][2:]
        bounds[k] = edges

    profiles = []  # (panel, foot (y, z), web direction, flange direction, dims, yield stress)
    feet = {}  # abscissas of the longitudinals, by panel
    groups = [numbers(line) for line in blocks["STIFF LOC"]]
    scants = [numbers(line) for line in blocks["STIFF SCANT"]]
    previous = None
    line_no = 0
    for v in groups:
        k, ipan, inod, count, start, cot, spacing, direction, side, flange = (int(v[0]), int(v[1]), int(v[2]), int(v[3]), v[4],
                                                                               int(v[5]), v[6], int(v[7]), int(v[8]), int(v[9]))
        if direction != 0 or ipan != k:
            raise ValueError("only webs normal to their own panel's plating are laid out here")
        panel = panels[k]
        axis = {1: 0, 2: 1}.get(cot)
        # From node inod of the panel (segment inod - 1 starts there), or on
        # from the previous group's last longitudinal.
        if inod:
            s = panel.segments[inod - 1][1] if inod <= len(panel.segments) else panel.length
        else:
            s = previous
        for j in range(count):
            s = panel.s_at_coordinate(axis, s, start if j == 0 else spacing)
            dy, dz = panel.direction_at(s)
            web = (-dz, dy) if side == 1 else (dz, -dy)  # side 1: left of the panel's direction
            lateral = (web[1], -web[0])  # the web turned a right angle clockwise
            if (side == 1) != (flange == 1):
                lateral = (-lateral[0], -lateral[1])
            sc = scants[line_no]
            line_no += 1
            dims = (int(sc[1]), sc[2], sc[3], sc[4], sc[5])
            # The plate it stands on (on a joint, the strake before it) and
            # whose grade it takes.
            edge = next(i for i, (lo, hi, *_) in enumerate(bounds[k]) if lo - 1e-9 <= s <= hi + 1e-9)
            if corrosion:
                dims = net_profile(*dims, corrosion.profile(names[k - 1], panel.point_at(s)[1]), corrosion.plate(names[k - 1], edge))
            profiles.append((k, panel.point_at(s), web, lateral, dims, bounds[k][edge][3]))
            feet.setdefault(k, []).append(s)
        previous = s

    plates = []  # (panel, strake index, Panel, s from, s to, t mm, exact arcs, yield stress)
    for k, edges in bounds.items():
        panel = panels[k]
        # Break points: strake edges, segment ends, chord points of arcs and
        # the longitudinals' feet, which are nodes of the hull-girder model
        # (on an arc they cut a chord in two).
        cuts = {e for a, b, *_ in edges for e in (a, b)}
        cuts.update(feet.get(k, []))
        for kind, s0, length, data in panel.segments:
            cuts.update((s0, s0 + length))
            if kind == "arc" and not exact_arcs:
                n = data.chords()
                cuts.update(s0 + i * length / n for i in range(1, n))
        cuts = sorted(cuts)
        for a, b in zip(cuts, cuts[1:]):
            if b - a < 1e-12:
                continue
            index = next(i for i, (lo, hi, *_) in enumerate(edges) if lo - 1e-12 <= (a + b) / 2 <= hi + 1e-12)
            t, r_eh = edges[index][2:]
            t_net = t - corrosion.plate(names[k - 1], index) / 2 if corrosion else t
            plates.append((k, index, panel, a, b, t_net, exact_arcs, r_eh))

    return plates, profiles


def mirrored(plates, profiles):
    """A starboard half completed by its port image; members on the centre
    line are not copied."""
    def flip(p):
        return (-p[0], p[1])
    out_plates = list(plates)
    for plate in plates:
        k, index, panel, a, b, t, exact, _ = plate
        p0, p1 = panel.point_at(a), panel.point_at(b)
        if abs(p0[0]) < 1e-9 and abs(p1[0]) < 1e-9:
            continue
        out_plates.append(("mirror", plate))
    out_profiles = list(profiles)
    for k, foot, web, lateral, dims, r_eh in profiles:
        out_profiles.append((k, flip(foot), flip(web), flip(lateral), dims, r_eh))
    return out_plates, out_profiles


def properties(plates, profiles):
    total = Sum()
    z_top = 0.0
    y_top = 0.0
    for plate in plates:
        mirror = plate[0] == "mirror"
        k, index, panel, a, b, t, exact, _ = plate[1] if mirror else plate
        t *= 1e-3
        if exact and panel_segment_kind(panel, a, b) == "arc":
            add_exact_arc(total, panel, a, b, t)
            continue
        (y0, z0), (y1, z1) = panel.point_at(a), panel.point_at(b)
        length = math.hypot(y1 - y0, z1 - z0)
        sin2 = ((z1 - z0) / length) ** 2
        total.add(length * t, (z0 + z1) / 2, length * t * (length * length * sin2 + t * t * (1 - sin2)) / 12)
        for y, z in ((y0, z0), (y1, z1)):
            if z > z_top + 1e-9 or (abs(z - z_top) < 1e-9 and abs(y) > y_top):
                z_top, y_top = z, abs(y)
    for k, (y, z), web, lateral, dims, _ in profiles:
        area, (yg, zg), (ja, jb, jab) = profile(*dims)
        # Global z of the centre of gravity, and the own inertia about a
        # horizontal axis: the profile's local (y, z) run along (lateral, web).
        z_cg = z + (yg * lateral[1] + zg * web[1]) * 1e-3
        own = ja * web[1] ** 2 + jb * lateral[1] ** 2 + 2 * jab * web[1] * lateral[1]
        total.add(area * 1e-6, z_cg, own * 1e-12)
    return total, z_top, y_top


def plastic_moment(plates, profiles):
    """Fully plastic moment (kN.m) and the height of its neutral axis (m):
    every member at its yield stress, tension on one side of the axis and
    compression on the other. Plates are strips spread over their height
    (arcs as their chords), profiles lumped at their centre of gravity."""
    parts = []  # (area m2, z low, z high, yield N/mm2)
    for plate in plates:
        k, index, panel, a, b, t, exact, r_eh = plate[1] if plate[0] == "mirror" else plate
        (y0, z0), (y1, z1) = panel.point_at(a), panel.point_at(b)
        parts.append((math.hypot(y1 - y0, z1 - z0) * t * 1e-3, min(z0, z1), max(z0, z1), r_eh))
    for k, (y, z), web, lateral, dims, r_eh in profiles:
        area, (yg, zg), _ = profile(*dims)
        z_cg = z + (yg * lateral[1] + zg * web[1]) * 1e-3
        parts.append((area * 1e-6, z_cg, z_cg, r_eh))

    def above(members, z_p):
        """Force (per N/mm2, m2) of the members above z_p and its moment
        about z_p (m)."""
        force = moment = 0.0
        for area, lo, hi, r_eh in members:
            if hi - lo < 1e-12:
                share, centre = (1.0, lo) if lo > z_p else (0.0, 0.0)
            else:
                share = min(max((hi - z_p) / (hi - lo), 0.0), 1.0)
                centre = (max(lo, z_p) + hi) / 2
            force += area * share * r_eh
            moment += area * share * r_eh * (centre - z_p) if share > 0 else 0.0
        return force, moment

    total = sum(area * r_eh for area, _, _, r_eh in parts)
    low, high = 0.0, 25.0
    for _ in range(200):
        z_p = (low + high) / 2
        if above(parts, z_p)[0] > total / 2:
            low = z_p
        else:
            high = z_p
    # What lies below the axis is what lies above it once turned upside down.
    turned = [(area, -hi, -lo, r_eh) for area, lo, hi, r_eh in parts]
    return (above(parts, z_p)[1] + above(turned, -z_p)[1]) * 1e3, z_p


def first_moment_above(plates, profiles, z_0):
    """First moment (m3) about z_0 of everything above it."""
    moment = 0.0
    for plate in plates:
        k, index, panel, a, b, t, exact, _ = plate[1] if plate[0] == "mirror" else plate
        (y0, z0), (y1, z1) = panel.point_at(a), panel.point_at(b)
        area, lo, hi = math.hypot(y1 - y0, z1 - z0) * t * 1e-3, min(z0, z1), max(z0, z1)
        if hi - lo < 1e-12:
            moment += area * (lo - z_0) if lo > z_0 else 0.0
        elif hi > z_0:
            share = min((hi - z_0) / (hi - lo), 1.0)
            moment += area * share * ((max(lo, z_0) + hi) / 2 - z_0)
    for k, (y, z), web, lateral, dims, _ in profiles:
        area, (yg, zg), _ = profile(*dims)
        z_cg = z + (yg * lateral[1] + zg * web[1]) * 1e-3
        moment += area * 1e-6 * (z_cg - z_0) if z_cg > z_0 else 0.0
    return moment


def panel_segment_kind(panel, a, b):
    for kind, s0, length, _ in panel.segments:
        if s0 - 1e-12 <= (a + b) / 2 <= s0 + length + 1e-12:
            return kind
    raise ValueError("no segment")


def add_exact_arc(total, panel, a, b, t):
    """A thin circular strip from s = a to b, integrated exactly."""
    arc, s0 = next((d, s) for kind, s, length, d in panel.segments if kind == "arc" and s - 1e-12 <= a and b <= s + length + 1e-12)
    f0, f1 = (a - s0) / arc.length, (b - s0) / arc.length
    t0, t1 = arc.a0 + f0 * arc.sweep, arc.a0 + f1 * arc.sweep
    lo, hi = min(t0, t1), max(t0, t1)
    r, zc = arc.r, arc.centre[1]
    area = r * t * (hi - lo)
    first = r * t * (zc * (hi - lo) + r * (math.cos(lo) - math.cos(hi)))
    sin2 = 0.5 * (hi - lo) - 0.25 * (math.sin(2 * hi) - math.sin(2 * lo))
    second = r * t * (zc * zc * (hi - lo) + 2 * zc * r * (math.cos(lo) - math.cos(hi)) + r * r * sin2)
    total.area += area
    total.first += first
    total.second += second


# ---------------------------------------------------------------- corrosion

def round_up_half(x):
    return math.ceil(x * 2 - 1e-9) / 2


class Corrosion:
    """Corrosion additions t_C (mm) worked out by hand from the rules
    (docs/reference-results.md shows the working)."""

    # Plates, by panel name and strake (first strake 0): the one-face
    # additions of the two compartments a strake faces, summed at the worst
    # point of the strake, rounded up to 0.5 mm, plus the 0.5 mm reserve.
    PLATES = {
        # sea 1.0 + double-bottom tank 1.2 (a low tank, at or below the
        # inner bottom) = 2.2 -> 3.0
        "Bottom shell": [3.0] * 5,
        # bilge: sea 1.0 + hopper tank 1.2 -> 3.0; up to 7.3 m: sea between
        # the ballast and the scantling draught 1.5 + hopper tank within 3 m
        # of its top 1.7 = 3.2 -> 4.0; hold side: sea 1.5 at 7.3 m + hold,
        # neither upper nor lower part, 2.0 = 3.5 -> 4.0; topside tank part:
        # sea above the scantling draught 1.0 + tank within 3 m of its top
        # 1.7 = 2.7 -> 3.5
        "Side shell (S)": [3.0, 4.0, 4.0, 3.5, 3.5],
        "Side shell (P)": [3.0, 4.0, 4.0, 3.5, 3.5],
        "Shell": [3.0, 3.0, 3.0, 3.0, 4.0, 4.0, 3.5, 3.5],
        # weather deck 1.7 + topside tank 1.7 = 3.4 -> 4.0
        "Upper deck (S)": [4.0, 4.0],
        "Upper deck (P)": [4.0, 4.0],
        "Upper deck": [4.0, 4.0],
        # air, vertical, 1.0 + hold, upper part, 1.8 = 2.8 -> 3.5
        "Hatch coaming (S)": [3.5],
        "Hatch coaming (P)": [3.5],
        "Hatch coaming": [3.5],
        # hold, lower part, 3.7 + double-bottom tank 1.2 = 4.9 -> 5.5
        "Inner bottom": [5.5, 5.5, 5.5],
        # hold, lower part, 3.7 + hopper tank near its top 1.7 = 5.4 -> 6.0
        "Hopper sloping plating (S)": [6.0],
        "Hopper sloping plating (P)": [6.0],
        "Hopper sloping plating": [6.0],
        # hold, upper part, 1.8 + topside tank near its top 1.7 = 3.5 -> 4.0
        "Topside tank sloping plating (S)": [4.0],
        "Topside tank sloping plating (P)": [4.0],
        "Topside tank sloping plating": [4.0],
        # ballast tanks on both sides, 1.2 + 1.2 = 2.4 -> 3.0
        "Centre girder": [3.0],
        "Side girder (S)": [3.0],
        "Side girder (P)": [3.0],
        "Side girder": [3.0],
        "Hopper side girder (S)": [3.0],
        "Hopper side girder (P)": [3.0],
    }

    def plate(self, name, index):
        return self.PLATES[name][index]

    @staticmethod
    def profile(name, z):
        """Twice the one face of the space the profile stands in, rounded up
        to 0.5 mm, plus the reserve."""
        if name.startswith("Hatch coaming"):
            face = 1.7  # weather, above the scantling draught
        else:
            if name.startswith(("Bottom", "Inner bottom")) or z < 1.8 + 1e-9:
                top = None  # the double-bottom tank: a low tank
            elif name.startswith("Hopper") or z < 7.3 + 1e-9:
                top = 7.3
            else:
                top = 20.0  # topside tank, the deck included
            face = 1.2 if top is None or top - z > 3.0 + 1e-9 else 1.7
        return round_up_half(2 * face) + 0.5



# ---------------------------------------------------------------- rule formulas

L, B_MOULDED, C_B, T_S = 217.0, 32.26, 0.86, 14.2
K = {"AH32": 0.78, "AH36": 0.72, "mild steel": 1.0}  # material factors of 315, 355, 235 N/mm2
RHO_G = 1.025 * 9.81  # sea water, kN/m3

# What the run found for the members of the table and that these checks do
# not work out again: wave pressures, the static pressure of cargo and
# ballast, hull-girder stresses of the governing load case (kN/m2, N/mm2).
RUN_INPUTS = {
    1: {
        "bottom plate": (RHO_G * T_S, 48.71198374382805, 158.55218223110933),
        "outer bottom plate": (RHO_G * T_S, 61.247058772874389, 158.55177774156493),
        "side shell plate": (RHO_G * (T_S - 7.3), 119.15378627328022, 14.990102770364357),
        "inner bottom plate": (249.25283988845229, 100.02718465018735, 124.55777572596863),
        "bottom longitudinal": (RHO_G * T_S, 48.71198374382805, 154.21889405966326),
        "deck longitudinal": (25.0, 30.686779751857657, 218.22789785810852),
        "side frame": (36.371275714285709, 132.8308792231303, None),
    },
    2: {
        "bottom plate": (RHO_G * T_S, 48.71198374382805, 162.45569684592513),
        "outer bottom plate": (RHO_G * T_S, 61.247058772874389, 162.45569684592513),
        "side shell plate": (RHO_G * (T_S - 7.3), 119.15378627328022, 16.621546388659784),
        "inner bottom plate": (249.25283988845229, 100.02718465018735, 128.05353872297854),
        "bottom longitudinal": (RHO_G * T_S, 48.71198374382805, 158.07045468408782),
        "deck longitudinal": (25.0, 30.686779751857657, 218.81728737627012),
        "side frame": (36.371275714285744, 132.8308792231303, None),
    },
}


# Compressive and shear stress (N/mm2) of the governing buckling case of the
# deck plate panel, as the run found them.
DECK_BUCKLING = {1: (-219.16578792844476, 3.4841935344436417), 2: (-219.79050452014775, 3.4926875413520277)}


def round_near_half(x):
    return math.floor(2 * x + 0.5) / 2


def plate_thickness(p_s, p_w, sigma, s, l, k, longitudinally_framed=True):
    """Net thickness (mm) local loads ask of plating: 15.8 c_a c_r s
    sqrt((p_s + p_w) / (lambda R_Y)), flat plating (c_r = 1)."""
    r_y = 235.0 / k
    lam = min(0.9, 0.95 - (0.45 if longitudinally_framed else 0.9) * abs(sigma) / r_y)
    c_a = min(1.0, 1.21 * math.sqrt(1 + 0.33 * (s / l) ** 2) - 0.69 * s / l)
    return 15.8 * c_a * s * math.sqrt((p_s + p_w) / (lam * r_y))


def longitudinal_modulus(p_s, p_w, sigma, s, l, k):
    """Net modulus (mm3) local loads ask of a longitudinal: (p_s + p_w) s l^2
    / (12 lambda R_Y) 1e6, lambda = 1.2 (1 - 0.85 |sigma| / R_Y) <= 0.9."""
    r_y = 235.0 / k
    lam = min(0.9, 1.2 * (1 - 0.85 * abs(sigma) / r_y))
    return (p_s + p_w) * s * l * l / (12 * lam * r_y) * 1e6


def side_frame_modulus(p_s, p_w, s, length, k):
    """Net modulus (mm3) of a side frame of a BC-A ship: 1.125 alpha (p_s +
    p_w) s l^2 / (10 lambda R_Y) 1e6, alpha 0.42, lambda 0.9, l at least D/4."""
    l = max(length, 0.25 * D)
    return 1.125 * 0.42 * (p_s + p_w) * s * l * l / (10 * 0.9 * 235.0 / k) * 1e6


def plate_buckling(sigma, tau, t, b, a, r_eh, e=206000.0):
    """Combined buckling utilisation of a longitudinally framed plate panel
    under uniform compression sigma and shear tau (N/mm2): (sigma / (kappa_x
    R_eH))^(1 + kappa_x^4) + (tau sqrt(3) / (kappa_tau R_eH))^(1 + kappa_x
    kappa_tau^2), the reduction factors from the slenderness
    sqrt(R_eH / (0.9 K E (t / b)^2)), K = 8.4 / (psi + 1.1) = 4 in
    compression (psi = 1), K = sqrt(3) (5.34 + 4 (b / a)^2) in shear."""
    def slenderness(k):
        return math.sqrt(r_eh / (0.9 * k * e * (t / b) ** 2))
    c = 1.25 - 0.12 * 1.0
    lam = slenderness(8.4 / 2.1)
    kappa_x = 1.0 if lam <= 0.5 * c * (1 + math.sqrt(1 - 0.88 / c)) else c * (1 / lam - 0.22 / lam ** 2)
    lam_tau = slenderness(math.sqrt(3) * (5.34 + 4 * (b / a) ** 2))
    kappa_tau = 1.0 if lam_tau <= 0.84 else 0.84 / lam_tau
    compression = (abs(sigma) / (kappa_x * r_eh)) ** (1 + kappa_x ** 4)
    shear = (abs(tau) * math.sqrt(3) / (kappa_tau * r_eh)) ** (1 + kappa_x * kappa_tau ** 2)
    return kappa_x, compression + shear


def rule_checks():
    c = 10.75 - ((300 - L) / 100) ** 1.5
    z_min = c * L * L * B_MOULDED * (C_B + 0.7) * 1e-6  # gross, k = 1
    m_wv_h = 190 * c * L * L * B_MOULDED * C_B * 1e-3  # F_M = 1 at 0.5 L
    m_wv_s = -110 * c * L * L * B_MOULDED * (C_B + 0.7) * 1e-3
    q_wv = 30 * 0.7 * c * L * B_MOULDED * (C_B + 0.7) * 1e-2  # F_Q = 0.7 at 0.5 L
    figures = [
        ("wave coefficient C", c),
        ("permissible gross bending stress, deck (AH36)", 175 / K["AH36"]),
        ("permissible gross bending stress, bottom (AH32)", 175 / K["AH32"]),
        ("permissible net bending stress, deck (AH36)", 190 / K["AH36"]),
        ("permissible net bending stress, bottom (AH32)", 190 / K["AH32"]),
        ("permissible net shear stress, side shell (AH32)", 120 / K["AH32"]),
        ("rule net modulus at the deck, m3", 0.9 * z_min * K["AH36"]),
        ("rule net modulus at the bottom, m3", 0.9 * z_min * K["AH32"]),
        ("rule net moment of inertia, m4", 3 * 0.9 * z_min * L * 1e-2),
        ("net deck modulus the intact hogging moments ask, m3", (1350000 + m_wv_h) / (190 / K["AH36"] * 1e3)),
        ("design vertical wave moment, hogging, kN.m", m_wv_h),
        ("design vertical wave moment, sagging, kN.m", m_wv_s),
        ("rule vertical wave shear force, kN", q_wv),
        ("hogging moment the rules ask the section to stand", 1.1 * (1350000 + 1.2 * m_wv_h)),
        ("sagging moment the rules ask the section to stand", -1.1 * (1180000 - 1.2 * m_wv_s)),
        ("bottom plate: minimum net thickness", 5.5 + 0.03 * L),
        ("side shell: minimum net thickness (hopper side plate)", 0.85 * math.sqrt(L)),
        ("side shell rule near the waterline, s 0.84 m (below it)",
         28 * (0.84 + 0.7) * (B_MOULDED * T_S) ** 0.25 / math.sqrt(315.0)),
        ("inner bottom plate: net thickness the grab asks", 0.28 * (20 + 50) * math.sqrt(0.84 * K["AH32"])),
        ("bottom plate: static sea pressure at the scantling draught, kN/m2", RHO_G * T_S),
    ]
    for name, value in figures:
        print("  %-70s %.12g" % (name, value))
    for item, inputs in sorted(RUN_INPUTS.items()):
        print("item %d, from the pressures and stresses of the run:" % item)
        bottom = plate_thickness(*inputs["bottom plate"], 0.84, 2.52, K["AH32"])
        # The outer bottom strake next to the bilge: its plate panel from y
        # 12.6 to 13.44 m, checked at y 12.6 m.
        outer = plate_thickness(*inputs["outer bottom plate"], 0.84, 2.52, K["AH32"])
        # The side shell of the hold is framed transversely: the plate panel
        # spans the 7.66 m between the hopper and the topside tank across
        # frames 0.84 m apart, and is checked at its lower end, z 7.3 m.
        side = plate_thickness(*inputs["side shell plate"], 0.84, 14.96 - 7.3, K["AH32"], longitudinally_framed=False)
        inner = plate_thickness(*inputs["inner bottom plate"], 0.84, 2.52, K["AH32"])
        grab = 0.28 * 70 * math.sqrt(0.84 * K["AH32"])
        rows = [
            ("bottom plate: net thickness local loads ask", bottom),
            ("bottom plate: required gross thickness", round_near_half(max(bottom, 5.5 + 0.03 * L)) + 3.0),
            ("outer bottom plate: net thickness local loads ask", outer),
            ("side shell plate: net thickness local loads ask", side),
            ("side shell plate: required gross thickness", round_near_half(max(side, 0.85 * math.sqrt(L))) + 4.0),
            ("inner bottom plate: net thickness local loads ask", inner),
            ("inner bottom plate: required gross thickness", round_near_half(max(inner, grab, 5.5 + 0.03 * L)) + 5.5),
            ("bottom longitudinal: required net modulus, mm3", longitudinal_modulus(*inputs["bottom longitudinal"], 0.84, 2.52, K["AH32"])),
            ("deck longitudinal: required net modulus, mm3", longitudinal_modulus(*inputs["deck longitudinal"], 0.84, 2.52, K["AH36"])),
            ("side frame: required net modulus, mm3", side_frame_modulus(*inputs["side frame"][:2], 0.84, 14.96 - 7.3, K["AH32"])),
        ]
        # The deck plate between the longitudinals at y 12.77 and 11.93 m:
        # 22 mm less its whole corrosion addition 4.0, 840 x 2520 mm, AH36.
        kappa, ratio = plate_buckling(*DECK_BUCKLING[item], 22.0 - 4.0, 840.0, 2520.0, 355.0)
        rows.append(("deck plate: reduction factor kappa_x", kappa))
        rows.append(("deck plate: combined buckling utilisation", ratio))
        for name, value in rows:
            print("  %-70s %.12g" % (name, value))


def report(title, total, z_top, y_top):
    na = total.na()
    inertia = total.inertia()
    deck = max(D - na, (z_top - na) * (0.9 + 0.2 * y_top / B)) if z_top > D else D - na
    print("%-28s A %.9f m2  z_NA %.9f m  I_y %.9f m4  Z_AB %.9f m3  Z_AD %.9f m3" % (title, total.area, na, inertia, inertia / na,
                                                                                      inertia / deck))


def main():
    path = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "examples" / "bulk_carrier.ke2")
    items = read_items(path)
    for item, blocks in sorted(items.items()):
        symmetric = int(numbers(blocks["MAIN"][9])[0]) == 0
        for corrosion, exact in ((None, False), (None, True), (Corrosion(), False)):
            plates, profiles = build(blocks, corrosion, exact)
            if symmetric:
                plates, profiles = mirrored(plates, profiles)
            title = "item %d %s%s" % (item, "net" if corrosion else "gross", ", exact arcs" if exact else "")
            total, z_top, y_top = properties(plates, profiles)
            report(title, total, z_top, y_top)
            if not exact:
                # The fully plastic moment of the same scantlings as the
                # ultimate moment it bounds: gross beside a gross run, net
                # beside a net one.
                m_p, z_p = plastic_moment(plates, profiles)
                print("%-28s fully plastic moment, %s scantlings: %.0f kN.m (axis %.3f m)" % ("", "net" if corrosion else "gross", m_p, z_p))
            if corrosion:
                na, inertia = total.na(), total.inertia()
                deck_distance = max(D - na, (z_top - na) * (0.9 + 0.2 * y_top / B))
                # Shear: the two side shells carry the shear flow at the
                # neutral axis, Q S / I each; the permissible force is the
                # one at which the side shell (17 mm, t_C 4.0: 15 mm net)
                # reaches its permissible net shear stress 120 / k.
                shear = 120 / 0.78 * 1e3 * 2 * 0.015 * inertia / first_moment_above(plates, profiles, na)
                print("%-28s shear force at which the side shell reaches its permissible shear stress %.0f kN" % ("", shear))
                print("%-28s net scantlings: first yield at the deck %.0f kN.m (Z_AD R_eH 355), at the bottom %.0f kN.m (Z_AB R_eH 315)"
                      % ("", inertia / deck_distance * 355e3, inertia / na * 315e3))


if __name__ == "__main__":
    main()
    print("rule formulas:")
    rule_checks()

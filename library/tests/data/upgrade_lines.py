#!/usr/bin/env python3
"""Writes upgrade_lines.txt, item lines of older versions each followed by the version-57 line it
must become; every_kind.itm, one line of every kind at version 57; and default_lines.txt, the lines
of records made without a line. The old line layouts and the version-57 formats are described here
on their own, field by field, so the tables do not come from the reader they check. Run from this
folder."""

def graphic(prefix, v):
    toks = [(prefix + '.blob', 'n'), (prefix + '.name', 'n'), (prefix + '.lp', 'i'), (prefix + '.po', 'i')]
    if v >= 17:
        toks += [(prefix + '.hue', 'i'), (prefix + '.sat', 'i'), (prefix + '.val', 'i')]
    if v >= 33:
        toks += [(prefix + '.anim', 'i')]
    return toks

def sound(prefix):
    return [(prefix + '.blob', 'n'), (prefix + '.name', 'n'), (prefix + '.sim', 'i'), (prefix + '.spare', 'i')]

def gated(v, pairs):
    return [(f, 'i') for f, since in pairs if v >= since]

def common(v):
    t = [('id', 'i'), ('name', 't'), ('category', 't'), ('skillLogic', 't'), ('description', 't'),
         ('weight', 'i'), ('buyPrice', 'i'), ('probability', 'i'), ('droppable', 'i'),
         ('keyPreference' if v >= 8 else None, 'i'), ('recommended', 'i')]
    if v >= 1:
        t.append(('maxAllowed', 'i'))
    if 5 <= v <= 33:
        t.append((None, 'i'))
    t += [('pickupMode' if v >= 12 else None, 'i'), ('sellPrice' if v >= 13 else None, 'i')]
    t += gated(v, [('expireTimer', 29), ('radarColor', 35), ('prizeBountyPoints', 47), ('relativeId', 51),
                   ('heldCategoryType', 52), ('pruneDropPercent', 55), ('pruneOdds', 56)])
    t += graphic('icon', v)
    if v < 15:
        t += [(None, 't'), (None, 't'), (None, 'i'), (None, 'i')]
    return t

def usable(v):
    t = [(None, 'i')] * 3 if v < 8 else []
    t += [('useAmmoId', 'i'), ('ammoUsedPerShot', 'i'), ('ammoCapacity', 'i')]
    t += gated(v, [('requiredItemId', 16), ('requiredItemAmount', 16)])
    t += [('energy%d' % i, 'i') for i in range(16)]
    t += gated(v, [('secondShotEnergy', 53), ('secondShotTimeout', 53), ('fireDelay', 0), ('fireDelayOther', 0),
                   ('maxFireDelay', 43), ('entryFireDelay', 45), ('reloadDelayNormal', 0),
                   ('reloadDelayPartial', 40), ('reloadDelayAsync', 40), ('reloadDelayAsyncPartial', 40),
                   ('routeRange', 0), ('routeRotationalRange', 0), ('routeSpare', 0), ('routeFriendly', 38),
                   ('recoil', 0), ('verticalRecoil', 25), ('prefireDelay', 0), ('reliability', 36),
                   ('reliabilityFireDelay', 36)])
    t += graphic('prefireGraphic', v) + sound('prefireSound')
    t += gated(v, [('movementCancelsPrefire', 0), ('notifyOthersOfPrefire', 0), ('cashCost', 7),
                   ('useWhileCarryingBall', 19), ('useWhileCarryingFlag', 19), ('soccerThrowMode', 27),
                   ('soccerBallFriction', 27), ('soccerBallSpeed', 27), ('soccerLowFireAngle', 27),
                   ('soccerHighFireAngle', 27)])
    if v < 4:
        t += ([(None, 'i')] * 4 + [(None, 't')] * 2 + [(None, 'i')] * 2) * 2
    return t

def projectile(v):
    t = [('frictionHoriz', 'i'), ('inheritSpeedPercent', 'i')]
    t += [('inheritZSpeedPercent', 'i'), ('startHeightAdjust', 'i')] if v >= 25 else [(None, 'i')]
    t += [(f, 'i') for f in ['lowRotationAngle', 'highRotationAngle', 'lowFireAngle', 'highFireAngle',
                             'muzzleVelocity', 'gravityAcceleration', 'bounceHorizSpeedPercent', 'bounceCount',
                             'floorBounceVertSpeedPercent', 'floorBounceHorizSpeedPercent', 'floorBounceCount',
                             'proximityRadius', 'triggerWeight', 'aliveTime', 'rotationalStartTime',
                             'rotationalEndTime', 'rotationalSpeed', 'rotationalAcceleration', 'inactiveTime']]
    if v >= 1:
        t += gated(v, [('damageMode', 1), ('damageAccessible', 48), ('triggerMode', 37), ('trailDelay', 1),
                       ('recoilRadius', 1), ('recoilVehicleForce', 1), ('recoilVehicleVerticalForce', 26),
                       ('recoilIgnoreTime', 1), ('recoilWeaponForce', 1), ('recoilWeaponDuration', 42),
                       ('recoilVehicleAbsolute', 43), ('recoilWeaponAbsolute', 43)])
    t += gated(v, [('recoilDirectionalPercent', 2)])
    t += [('shakeAmount', 'i')] if v >= 40 else [(None, 'i'), (None, 'i')]
    t += gated(v, [('maxLiveCategory', 14), ('maxLivePerPlayer', 14), ('maxLivePerTeam', 14),
                   ('maxLivePerLevel', 14), ('antiEffectsRadius', 16), ('antiRechargeTime', 16),
                   ('antiFireTime', 16), ('antiThrustTime', 16), ('antiRotateTime', 16),
                   ('antiBallPickupTime', 27), ('antiBallThrowTime', 27), ('preventPointBlank', 20),
                   ('explodeItemId', 23), ('repairItemId', 36), ('radarColor2', 38), ('radarMode', 38),
                   ('damageEventRadius', 38)])
    if v >= 38:
        t.append(('damageEventString', 't'))
    t += gated(v, [('portalGravity', 39), ('useTeamHsv', 41), ('vehicleGravity', 44)])
    for d in range(6):
        t += [('blast%d' % d, 'i'), ('inner%d' % d, 'i'), ('outer%d' % d, 'i')]
        if v >= 50:
            t.append(('mode%d' % d, 'i'))
    for g in ['fireGraphic', 'projectileGraphic', 'shadowGraphic', 'trailGraphic', 'explosionGraphic']:
        t += graphic(g, v)
    for s in ['firingSound', 'explosionSound', 'bounceSound']:
        t += sound(s)
    return t

def cash(v):
    t = [(f, 'i') for f in ['cash', 'energy', 'health', 'repair']] if v >= 18 else []
    t += gated(v, [('experience', 31)])
    if v >= 32:
        t += [('prize%d' % i, 'i') for i in range(16)]
    return t + gated(v, [('expandRadius', 54)])

def multi_use(v, children):
    t = sound('firingSound')
    for c in range(children):
        t += [('child%d.%s' % (c, f), 'i') for f in ['id', 'dx', 'dy', 'dz', 'da']]
        if v >= 24:
            t.append(('child%d.link' % c, 'i'))
    return t

def repair(v):
    t = [('repairType', 'i')]
    t += [('repairAmount', 'i'), ('repairPercentage', 'i'), ('killPotential', 'i')] if v >= 36 else [('repairOld', 'i')]
    t += [('repairDistance', 'i'), ('repairTime', 'i')] + gated(v, [('repairSelf', 30)])
    return t + graphic('repairGraphic', v) + sound('repairSound')

def control(v):
    return [('controlDistance', 'i'), ('controlTime', 'i')] + graphic('effectGraphic', v) + sound('fireSound')

UTILITY_56 = ['losDistance', 'losAngle', 'losXRay', 'losDistancePercent', 'losAnglePercent',
              'combatAwarenessAdjust', 'radarPrizeDistanceAdjust', 'normalWeightAdjust', 'stopWeightAdjust',
              'strafeThrustAdjust', 'forwardThrustAdjust', 'reverseThrustAdjust', 'soccerCatchRadiusPercent']

def utility(v):
    t = [(f, 'i') for f in ['maxSlotted', 'maxSlottedCategory', 'extraCapacity', 'rechargeRate', 'stealthDistance',
                            'cloakDistance', 'antiStealthDistance', 'antiCloakDistance']]
    t += gated(v, [('antiWarpDistance', 9), ('stealthDisableTime', 10), ('cloakDisableTime', 10),
                   ('topSpeedPercent', 28), ('hyperTopSpeedPercent', 28), ('thrustPercent', 28),
                   ('rotatePercent', 28), ('soccerThrowTimerPercent', 28), ('startMode', 28)])
    if v >= 11:
        t += sound('activateSound')
    for a in range(6):
        t += [('ignore%d' % a, 'i'), ('percent%d' % a, 'i')]
    if v >= 56:
        for s in range(30):
            t += [('spareA%d' % s, 'i'), ('spareB%d' % s, 'i')]
        t += [(f, 'i') for f in UTILITY_56]
    return t

def skill(v):
    if v < 21:
        return [('skillId0', 'i')]
    t = []
    for s in range(16):
        t += [('logic%d' % s, 't'), ('skillId%d' % s, 'i')]
    return t

def warp(v):
    t = [('warpMode', 'i')] + gated(v, [('warpGroup', 22), ('inheritTargetSpeed', 46)])
    t += [('areaEffectRadius', 'i'), ('accuracyRadius', 'i'), ('portalTime', 'i')]
    t += gated(v, [('allowSummonBallCarrier', 57), ('allowSummonFlagCarrier', 57)])
    return t + graphic('warpGraphic', v) + sound('warpSound')

# Defaults of fields a line of an older version does not hold.
DEFAULTS = {'radarColor': 44800, 'prizeBountyPoints': 1, 'fireDelay': 50, 'fireDelayOther': 30,
            'maxFireDelay': -1, 'useWhileCarryingBall': 1, 'useWhileCarryingFlag': 1, 'frictionHoriz': 10000,
            'bounceHorizSpeedPercent': 1000, 'recoilWeaponDuration': 50, 'mode5': 2, 'stealthDistance': -1,
            'cloakDistance': -1, 'losDistance': -1, 'losAngle': -1, 'losXRay': -1, 'inheritTargetSpeed': 1,
            'allowSummonFlagCarrier': 1}

def get(rec, f):
    if f in rec:
        return rec[f]
    if f in DEFAULTS:
        return DEFAULTS[f]
    return '' if f.endswith(('.blob', '.name')) or f in ('name', 'category', 'skillLogic', 'description',
                                                         'damageEventString') or f.startswith('logic') else 0

def g_text(rec, p):
    return '%s,%s,%d,%d,%d,%d,%d,%d' % tuple(get(rec, p + s) for s in
                                             ['.blob', '.name', '.lp', '.po', '.hue', '.sat', '.val', '.anim'])

def s_text(rec, p):
    return '%s,%s,%d,%d' % (get(rec, p + '.blob'), get(rec, p + '.name'), get(rec, p + '.sim'), 0)

def w_common(code, rec):
    return ('%d,v%d,%d,  "%s","%s","%s","%s",  %d,%d,%d,%d,%d,  %d,%d,%d,%d,%d,%d,%d,  %d,%d,%d,%d,%s' %
            ((code, 57) + tuple(get(rec, f) for f in
             ['id', 'name', 'category', 'skillLogic', 'description', 'weight', 'buyPrice', 'probability',
              'droppable', 'keyPreference', 'recommended', 'maxAllowed', 'pickupMode', 'sellPrice', 'expireTimer',
              'radarColor', 'prizeBountyPoints', 'relativeId', 'heldCategoryType', 'pruneDropPercent',
              'pruneOdds']) + (g_text(rec, 'icon'),)))

def w_usable(code, rec):
    g = lambda f: get(rec, f)
    energy = ','.join(str(g('energy%d' % i)) for i in range(16))
    return ('%s,    %d,%d,%d,%d,%d, %s,%d,%d,  %d,%d,%d,%d, %d,%d,%d,%d, %d,%d,%d,%d,  %d,%d,%d,%d,%d, '
            '%s,%s,%d,%d, %d,%d,%d, %d,%d,%d,%d,%d' %
            (w_common(code, rec), g('useAmmoId'), g('ammoUsedPerShot'), g('ammoCapacity'), g('requiredItemId'),
             g('requiredItemAmount'), energy, g('secondShotEnergy'), g('secondShotTimeout'), g('fireDelay'),
             g('fireDelayOther'), g('maxFireDelay'), g('entryFireDelay'), g('reloadDelayNormal'),
             g('reloadDelayPartial'), g('reloadDelayAsync'), g('reloadDelayAsyncPartial'), g('routeRange'),
             g('routeRotationalRange'), g('routeSpare'), g('routeFriendly'), g('recoil'), g('verticalRecoil'),
             g('prefireDelay'), g('reliability'), g('reliabilityFireDelay'), g_text(rec, 'prefireGraphic'),
             s_text(rec, 'prefireSound'), g('movementCancelsPrefire'), g('notifyOthersOfPrefire'), g('cashCost'),
             g('useWhileCarryingBall'), g('useWhileCarryingFlag'), g('soccerThrowMode'), g('soccerBallFriction'),
             g('soccerBallSpeed'), g('soccerLowFireAngle'), g('soccerHighFireAngle')))

def w_projectile(rec):
    g = lambda f: get(rec, f)
    nums = [g(f) for f in ['frictionHoriz', 'inheritSpeedPercent', 'inheritZSpeedPercent', 'startHeightAdjust',
                           'lowRotationAngle', 'highRotationAngle', 'lowFireAngle', 'highFireAngle',
                           'muzzleVelocity', 'gravityAcceleration', 'bounceHorizSpeedPercent', 'bounceCount',
                           'floorBounceVertSpeedPercent', 'floorBounceHorizSpeedPercent', 'floorBounceCount',
                           'proximityRadius', 'triggerWeight', 'aliveTime', 'rotationalStartTime',
                           'rotationalEndTime', 'rotationalSpeed', 'rotationalAcceleration', 'inactiveTime',
                           'damageMode', 'damageAccessible', 'triggerMode', 'trailDelay', 'recoilRadius',
                           'recoilVehicleForce', 'recoilVehicleVerticalForce', 'recoilIgnoreTime',
                           'recoilWeaponForce', 'recoilWeaponDuration', 'recoilVehicleAbsolute',
                           'recoilWeaponAbsolute', 'recoilDirectionalPercent', 'shakeAmount', 'maxLiveCategory',
                           'maxLivePerPlayer', 'maxLivePerTeam', 'maxLivePerLevel', 'antiEffectsRadius',
                           'antiRechargeTime', 'antiFireTime', 'antiThrustTime', 'antiRotateTime',
                           'antiBallPickupTime', 'antiBallThrowTime', 'preventPointBlank', 'explodeItemId',
                           'repairItemId', 'radarColor2', 'radarMode', 'damageEventRadius']]
    damage = ','.join('%d,%d,%d,%d' % (g('blast%d' % d), g('inner%d' % d), g('outer%d' % d), g('mode%d' % d))
                      for d in range(6))
    fmt = (',    %d,%d,%d,%d,%d,%d, %d,%d,%d,%d,%d, %d,%d,%d,%d,%d,    %d,%d,%d,%d,%d, %d,%d,%d,%d,%d,%d,%d, '
           '%d,%d,%d, %d,%d,%d,%d,%d,%d,    %d,%d,%d,%d, %d,%d,%d,%d,%d,%d,%d, %d,%d,%d, %d,%d,%d,"%s",%d, '
           '%d,%d,   %s,  %s,%s,%s,%s,%s,  %s,%s,%s')
    vals = nums + [g('damageEventString'), g('portalGravity'), g('useTeamHsv'), g('vehicleGravity'), damage]
    vals += [g_text(rec, p) for p in ['fireGraphic', 'projectileGraphic', 'shadowGraphic', 'trailGraphic',
                                      'explosionGraphic']]
    vals += [s_text(rec, p) for p in ['firingSound', 'explosionSound', 'bounceSound']]
    return w_usable(6, rec) + fmt % tuple(vals)

def w_cash(rec):
    g = lambda f: get(rec, f)
    prizes = ','.join(str(g('prize%d' % i)) for i in range(16))
    return w_common(1, rec) + ',    %d,%d,%d,%d,%d,  %s,%d' % (g('cash'), g('energy'), g('health'), g('repair'),
                                                             g('experience'), prizes, g('expandRadius'))

def w_multi_use(rec):
    out = w_usable(8, rec) + ',    %s' % s_text(rec, 'firingSound')
    c = 0
    while get(rec, 'child%d.id' % c) > 0:
        out += ',  %d,%d,%d,%d,%d,%d' % tuple(get(rec, 'child%d.%s' % (c, f))
                                              for f in ['id', 'dx', 'dy', 'dz', 'da', 'link'])
        c += 1
    return out

def w_repair(rec):
    g = lambda f: get(rec, f)
    return w_usable(11, rec) + ',    %d,%d,%d,%d,%d,%d,%d,  %s,%s' % (
        g('repairType'), g('repairAmount'), g('repairPercentage'), g('killPotential'), g('repairDistance'),
        g('repairTime'), g('repairSelf'), g_text(rec, 'repairGraphic'), s_text(rec, 'repairSound'))

def w_control(rec):
    return w_usable(12, rec) + ',    %d,%d,  %s,%s' % (get(rec, 'controlDistance'), get(rec, 'controlTime'),
                                                      g_text(rec, 'effectGraphic'), s_text(rec, 'fireSound'))

def w_utility(rec):
    g = lambda f: get(rec, f)
    armor = ','.join('%d,%d' % (g('ignore%d' % a), g('percent%d' % a)) for a in range(6))
    spare = ','.join('%d,%d' % (g('spareA%d' % s), g('spareB%d' % s)) for s in range(30))
    fmt = (',    %d,%d,%d,%d,  %d,%d,%d,%d,  %d,%d,%d,  %d,%d,%d,%d,%d,%d,  %s,  %s,%s,  %d,%d,%d,%d,%d,  '
           '%d,%d,%d,%d,%d,  %d,%d,%d')
    vals = [g(f) for f in ['maxSlotted', 'maxSlottedCategory', 'extraCapacity', 'rechargeRate', 'stealthDistance',
                           'cloakDistance', 'antiStealthDistance', 'antiCloakDistance', 'antiWarpDistance',
                           'stealthDisableTime', 'cloakDisableTime', 'topSpeedPercent', 'hyperTopSpeedPercent',
                           'thrustPercent', 'rotatePercent', 'soccerThrowTimerPercent', 'startMode']]
    vals += [s_text(rec, 'activateSound'), armor, spare] + [g(f) for f in UTILITY_56]
    return w_common(13, rec) + fmt % tuple(vals)

def w_skill(rec):
    return w_common(16, rec) + ',  ' + ','.join('"%s",%d' % (get(rec, 'logic%d' % s), get(rec, 'skillId%d' % s))
                                                for s in range(16))

def w_warp(rec):
    g = lambda f: get(rec, f)
    return w_usable(17, rec) + ',   %d,%d,%d,%d,%d,%d, %d,%d, %s,%s' % (
        g('warpMode'), g('warpGroup'), g('inheritTargetSpeed'), g('areaEffectRadius'), g('accuracyRadius'),
        g('portalTime'), g('allowSummonBallCarrier'), g('allowSummonFlagCarrier'), g_text(rec, 'warpGraphic'),
        s_text(rec, 'warpSound'))

def w_one(code, extra_format, fields):
    def write(rec):
        return w_usable(code, rec) + extra_format % tuple(get(rec, f) for f in fields)
    return write

def w_upgrade(rec):
    return w_common(15, rec) + ',  ' + ','.join('%d,%d' % (get(rec, 'in%d' % i), get(rec, 'out%d' % i))
                                                for i in range(16))

def upgrade(v):
    t = []
    for i in range(16):
        t += [('in%d' % i, 'i'), ('out%d' % i, 'i')]
    return t

KINDS = {
    1: (lambda v, o: common(v) + cash(v), w_cash),
    4: (lambda v, o: common(v), lambda rec: w_common(4, rec)),
    6: (lambda v, o: common(v) + usable(v) + projectile(v), w_projectile),
    7: (lambda v, o: common(v) + usable(v) + [('vehicleId', 'i')], w_one(7, ',    %d', ['vehicleId'])),
    8: (lambda v, o: common(v) + usable(v) + multi_use(v, o.get('children', 0)), w_multi_use),
    11: (lambda v, o: common(v) + usable(v) + repair(v), w_repair),
    12: (lambda v, o: common(v) + usable(v) + control(v), w_control),
    13: (lambda v, o: common(v) + utility(v), w_utility),
    14: (lambda v, o: common(v) + usable(v) + [('makeItemId', 'i'), ('quantity', 'i')],
         w_one(14, ',    %d,%d', ['makeItemId', 'quantity'])),
    15: (lambda v, o: common(v) + upgrade(v), w_upgrade),
    16: (lambda v, o: common(v) + skill(v), w_skill),
    17: (lambda v, o: common(v) + usable(v) + warp(v), w_warp),
}

def case(code, v, **over):
    """One old line of kind `code` at version `v`, and the version-57 line it must become."""
    toks = KINDS[code][0](v, over)
    rec = {}
    fields = []
    n = 0
    for f, kind in toks:
        n += 1
        if f is None:
            value = 'old%d' % n if kind == 't' else 9000 + n
        elif f in over:
            value = over[f]
        elif kind == 'i':
            # Distinct values of either sign that every field holds unchanged; children that exist.
            if f.endswith(('.hue', '.sat', '.val')):
                value = (n * 7) % 120 - 20
            elif f.startswith('child') and f.endswith('.id'):
                value = (n * 37) % 3000 + 1
            else:
                value = (n * 37) % 3000 - 400
        elif kind == 't':
            value = ('%s %d, v%d' % (f, n, v))[:23].rstrip()
        else:  # archive and member names
            value = str(n) if v < 3 and f.endswith('.name') else '%s%d' % (f.split('.')[1], n)
        if f is not None:
            rec[f] = value
        fields.append(('"%s"' % value) if kind == 't' else str(value))
    if 'id' not in over:
        rec['id'] = 100 + len(CASES)
        fields[0] = str(rec['id'])
    head = '%d,' % code + ('v%d,' % v if v > 0 else '')
    old = head + ','.join(fields)
    # What the reader does beyond taking fields in order.
    if v < 13:
        rec['sellPrice'] = -1
    if v < 40 and 'reloadDelayNormal' in rec:
        rec['reloadDelayPartial'] = rec['reloadDelayNormal']
    if v < 3:
        # The warp and multi-use kinds' own references kept their names.
        kept = ('warpGraphic.', 'warpSound.') if code == 17 else ('firingSound.',) if code == 8 else ()
        for f in list(rec):
            if f.endswith('.name') and not f.startswith(kept):
                rec[f] = ('gfx%05d' if 'Graphic' in f or f.startswith('icon') else 'wav%05d') % int(rec[f])
    if code == 1 and v < 18:
        rec['cash'] = 1
    if code == 6:
        if v == 0:
            rec.update(trailDelay=10, recoilVehicleForce=2000, recoilIgnoreTime=30)
        if v < 53 and rec.get('preventPointBlank', 0) != 0:
            rec['preventPointBlank'] = -1
        if v < 50:
            for d in range(6):
                rec['mode%d' % d] = 2 if d == 5 else 0
    if code == 11 and v < 36:
        n = rec.pop('repairOld')
        rec['repairPercentage' if n >= 0 else 'repairAmount'] = abs(n)
    if code == 17 and v < 22 and rec['warpMode'] > 6:
        rec['warpMode'] = 6
    CASES.append((old, KINDS[code][1](rec)))

CASES = []
for v in [0, 1, 2, 3, 5, 7, 8, 11, 12, 13, 14, 15, 16, 17, 28, 29, 32, 33, 34, 35, 46, 47, 50, 51, 52, 54, 55, 56, 57]:
    case(4, v)
for v in [0, 2, 3, 4, 6, 7, 8, 15, 16, 18, 19, 24, 25, 26, 27, 35, 36, 37, 38, 39, 40, 42, 43, 44, 45, 52, 53, 57]:
    case(12, v)
for v in [0, 1, 2, 3, 13, 14, 15, 16, 19, 20, 22, 23, 24, 25, 26, 27, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 47,
          48, 49, 50, 52, 53, 57]:
    case(6, v, preventPointBlank=40, damageEventString='hit, then burn')
case(6, 52, preventPointBlank=0)
for v in [0, 17, 18, 30, 31, 32, 53, 54, 57]:
    case(1, v)
for v, children in [(23, 3), (24, 3), (57, 0), (57, 33)]:
    case(8, v, children=children)
for v, n in [(2, 25), (29, 30), (30, -250), (35, 30), (35, -250), (36, 0), (57, 0)]:
    case(11, v, repairOld=n)
for v in [0, 8, 9, 10, 11, 27, 28, 55, 56, 57]:
    case(13, v)
for v in [0, 20, 21, 57]:
    case(16, v)
for v, mode in [(0, 9), (21, 9), (21, 5), (22, 9), (45, 2), (46, 2), (56, 3), (57, 4)]:
    case(17, v, warpMode=mode)
for v in [0, 7, 57]:
    case(7, v)
    case(14, v)
    case(15, v)

with open('upgrade_lines.txt', 'w', newline='\n') as f:
    f.write('# Pairs of lines: an item line of an older version, then the version-57 line it becomes.\n')
    for old, new in CASES:
        f.write(old + '\n' + new + '\n')

# An item file of every kind at version 57, as the suite writes it.
last = {}
for old, new in CASES:
    code = int(new.split(',')[0])
    if old.startswith('%d,v57,' % code):
        last[code] = new
with open('every_kind.itm', 'w', newline='\r\n') as f:
    for code in sorted(last):
        f.write(last[code] + '\n')
    f.write('18,v57,990,"Nested items","Nested\\more.itm"\n')

# The lines of records made without a line, every field at its default, one per kind.
with open('default_lines.txt', 'w', newline='\n') as f:
    f.write('# The line of a record of each kind made without a line.\n')
    for code in sorted(KINDS):
        f.write(KINDS[code][1]({}) + '\n')
    f.write('18,v57,0,"",""\n')

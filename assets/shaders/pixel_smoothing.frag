// Pixel-art enlargement for the smoothing pass. Every game pixel becomes a block; where the two
// neighbours towards a corner share a colour that differs from the pixel and from the
// neighbours across (a staircase edge), that corner is cut along the diagonal with a soft edge
// one screen pixel wide, so steps read as slopes while flat areas and straight edges stay sharp.
// The picture is `decal`, read on the grid of `texture_size` game pixels (coarser than decal
// while a pixelation shrinks the picture).
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D decal;
uniform vec4 texture_size;

out vec4 fragColor;

bool same(vec3 a, vec3 b) {
    return dot(abs(a - b), vec3(1.0)) < 0.1;
}

vec3 cellColor(vec2 cell, vec2 size) {
    cell = clamp(cell, vec2(0.0), size - 1.0);
    return texture(decal, (cell + 0.5) / size).rgb;
}

void main() {
    vec2 size = max(floor(texture_size.xy), vec2(1.0));
    vec2 p = clamp(v_uv, 0.0, 1.0) * size;
    vec2 cell = min(floor(p), size - 1.0);
    vec2 f = p - cell;
    vec2 q = vec2(f.x < 0.5 ? -1.0 : 1.0, f.y < 0.5 ? -1.0 : 1.0);

    vec3 e = cellColor(cell, size);
    vec3 h = cellColor(cell + vec2(q.x, 0.0), size);
    vec3 v = cellColor(cell + vec2(0.0, q.y), size);
    vec3 hAcross = cellColor(cell - vec2(q.x, 0.0), size);
    vec3 vAcross = cellColor(cell - vec2(0.0, q.y), size);

    vec3 c = e;
    if (same(h, v) && !same(h, e) && !same(h, vAcross) && !same(v, hAcross)) {
        // 0 at the pixel's centre, 1 at its corner; the cut runs through the edge midpoints.
        float d = abs(f.x - 0.5) + abs(f.y - 0.5);
        float w = max(fwidth(d), 1e-4);
        c = mix(e, h, smoothstep(0.5 - w, 0.5 + w, d));
    }
    fragColor = vec4(c, 1.0) * v_color;
}

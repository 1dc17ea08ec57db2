// Plain copy; coordinates outside the source (a shrunk picture on the screen) are black.
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;

out vec4 fragColor;

void main() {
    if (v_uv.x < 0.0 || v_uv.y < 0.0 || v_uv.x > 1.0 || v_uv.y > 1.0) {
        fragColor = vec4(0.0, 0.0, 0.0, 1.0);
    } else {
        fragColor = texture(_MainTex, v_uv) * v_color;
    }
}

// Sprites, tiles, lines and particles: the texture tinted by the vertex colour.
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;

out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, v_uv) * v_color;
}

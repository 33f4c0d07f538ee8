#[vexil(use_phf, serialize_all = "kebab-case", crate = "my_lib::reexport")]
enum Key { AlphaBeta, #[vexil(ascii_case_insensitive = false)] GammaDelta, Epsilon }

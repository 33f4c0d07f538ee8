// A case style that leaves nothing of a variant's name: the text would be
// empty, and parse from the empty input.
#![allow(uncommon_codepoints, mixed_script_confusables)]

use vexil::{Display, EnumString};

#[derive(Display)]
#[vexil(serialize_all = "snake_case")]
enum Greek {
    Alpha,
    Ωμέγα,
}

#[derive(EnumString)]
#[vexil(serialize_all = "kebab-case")]
enum Japanese {
    #[vexil(serialize = "nihon")]
    日本,
    東京,
}

fn main() {}

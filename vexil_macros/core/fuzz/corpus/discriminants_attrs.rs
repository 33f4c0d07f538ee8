#[vexil_discriminants(derive(Hash, Clone), name(Kind), vis(pub(crate)), serde(rename = "var0"))]
pub enum MyEnum { #[vexil_discriminants(serde(rename = "x"))] Variant0(NonDefault), Variant1 { a: NonDefault }, Unit }

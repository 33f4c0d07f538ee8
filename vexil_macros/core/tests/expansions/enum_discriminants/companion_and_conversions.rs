pub struct NonDefault;

// input:
pub enum MyEnum {
    Variant0(NonDefault),
    Variant1 { a: NonDefault },
    Unit,
}

// expands to:
#[doc = r" Auto-generated discriminant enum variants"]
#[derive(
    ::core::clone::Clone,
    ::core::marker::Copy,
    ::core::fmt::Debug,
    ::core::cmp::PartialEq,
    ::core::cmp::Eq,
)]
pub enum MyEnumDiscriminants {
    Variant0,
    Variant1,
    Unit
}
#[automatically_derived]
impl ::core::convert::From<MyEnum> for MyEnumDiscriminants {
    fn from(__vexil_val: MyEnum) -> MyEnumDiscriminants {
        match __vexil_val {
            MyEnum::Variant0(..) => MyEnumDiscriminants::Variant0,
            MyEnum::Variant1 { .. } => MyEnumDiscriminants::Variant1,
            MyEnum::Unit => MyEnumDiscriminants::Unit
        }
    }
}
#[automatically_derived]
impl<'a> ::core::convert::From<&'a MyEnum> for MyEnumDiscriminants {
    fn from(__vexil_val: &'a MyEnum) -> MyEnumDiscriminants {
        match __vexil_val {
            MyEnum::Variant0(..) => MyEnumDiscriminants::Variant0,
            MyEnum::Variant1 { .. } => MyEnumDiscriminants::Variant1,
            MyEnum::Unit => MyEnumDiscriminants::Unit
        }
    }
}
